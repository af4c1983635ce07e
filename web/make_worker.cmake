# Writes the page's worker from its template: the list of the page's files
# and a hash of their contents, which names the worker's cache.
#   cmake -DSITE=DIR -DTEMPLATE=FILE -DFILES=a,b,c -P make_worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(contents "")
set(names "")
foreach(name ${FILES})
  file(SHA256 ${SITE}/${name} file_hash)
  string(APPEND contents "${name} ${file_hash}\n")
  list(APPEND names "\"${name}\"")
endforeach()
string(SHA256 page_hash "${contents}")
string(SUBSTRING ${page_hash} 0 16 PAGE_HASH)
list(JOIN names ", " PAGE_FILES)
configure_file(${TEMPLATE} ${SITE}/lytes-worker.js @ONLY)
