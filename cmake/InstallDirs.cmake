# Where an install puts each kind of file, below its prefix, as Debian's games do.
include(GNUInstallDirs)

set(INSTALLED_DATA ${CMAKE_INSTALL_DATADIR}/ninja-runner)
set(INSTALLED_ASSETS ${INSTALLED_DATA}/assets)

# The programs find their assets from where they lie, so the prefix can change at install time.
file(RELATIVE_PATH INSTALLED_ASSETS_FROM_PROGRAMS
  /${CMAKE_INSTALL_BINDIR} /${INSTALLED_ASSETS})
