# Writes the desktop entry at install time, once the prefix is known, with the program's full path:
# a menu must start it even where the prefix's programs are not on the desktop's PATH, as
# ~/.local/bin is not on Debian until the first login after it exists.
#
# Given DESKTOP_ENTRY_TEMPLATE, DESKTOP_ENTRY, DESKTOP_ID and PROGRAM, the program's path below the
# prefix.
#
# A relative prefix is where the install put the files: below the folder that it was run from, which
# is the current one of this script.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
  NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(ABSOLUTE_PATH PROGRAM BASE_DIRECTORY "${prefix}" NORMALIZE OUTPUT_VARIABLE program)

# Quoted as the Exec key wants it: within the quotes a backslash comes before each of " ` $ and
# itself, then every backslash is doubled as in any value, and a % is written twice.
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" quoted "${program}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(EXEC "\"${quoted}\"")
configure_file("${DESKTOP_ENTRY_TEMPLATE}" "${DESKTOP_ENTRY}" @ONLY)
