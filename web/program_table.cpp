#include "program_table.h"

#include <algorithm>
#include <cctype>

#include "hyperk.h"
#include "hypok.h"
#include "orla.h"
#include "volres.h"

namespace lytes {

namespace {
struct NamedProgram {
  std::string_view name;
  void (*run)(Console&);
};

// The one table of programs: a program's name and how it is run.
constexpr NamedProgram programs[] = {
    {"orla", [](Console& console) { Menu(console).run(); }},
    {"volres", [](Console& console) { Volres(console).run(); }},
    {"hypok", [](Console& console) { Hypokalemia(console).run(); }},
    {"hyperk", [](Console& console) { Hyperkalemia(console).run(); }},
};

bool sameNoCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
}  // namespace

std::optional<ProgramBody> findProgramBody(std::string_view name) {
  for (const NamedProgram& program : programs)
    if (sameNoCase(program.name, name)) return ProgramBody(program.run);
  return std::nullopt;
}

}  // namespace lytes
