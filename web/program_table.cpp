#include "program_table.h"

#include "hyperk.h"
#include "hypok.h"
#include "hypona.h"
#include "orla.h"
#include "screen_files.h"
#include "volres.h"

namespace lytes {

namespace {
struct NamedProgram {
  std::string_view name;
  void (*run)(Console&);
};

// The one table of programs: a program's name and how it is run.
constexpr NamedProgram programs[] = {
    {Menu::programName, [](Console& console) { Menu(console).run(); }},
    {Volres::programName, [](Console& console) { Volres(console).run(); }},
    {Hypokalemia::programName, [](Console& console) { Hypokalemia(console).run(); }},
    {Hyperkalemia::programName, [](Console& console) { Hyperkalemia(console).run(); }},
    {Hyponatremia::programName, [](Console& console) { Hyponatremia(console).run(); }},
};
}  // namespace

std::optional<ProgramBody> findProgramBody(std::string_view name) {
  for (const NamedProgram& program : programs)
    if (sameNoCase(program.name, name)) return ProgramBody(program.run);
  return std::nullopt;
}

}  // namespace lytes
