#pragma once
// What the console tells the record of the pass in progress, and what it
// asks of it: the port through which a program's pass record (record/) is
// kept up to date without the console knowing how a record is kept.
#include <string>
#include <string_view>

namespace lytes {

class PassListener {
 public:
  /// A screen text file shown, by its title; `localFolder` names the
  /// LYTES_SCREENS folder it came from, or is empty.
  virtual void noteScreen(std::string title, std::string localFolder) = 0;
  /// Before each wait for the user (a key, a pause).
  virtual void noteWait() = 0;
  /// Ends the pass as it stands, before its program starts the menu.
  virtual void close() = 0;
  /// The name the program starts its menu by: where Esc's yes goes.
  virtual std::string_view menu() const = 0;

 protected:
  PassListener() = default;
  PassListener(const PassListener&) = default;
  PassListener& operator=(const PassListener&) = default;
  ~PassListener() = default;
};

}  // namespace lytes
