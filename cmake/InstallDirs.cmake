# Where an install puts each kind of file, below its prefix, as Debian's games do.
include(GNUInstallDirs)

# The assets below a data folder, as XDG_DATA_HOME and XDG_DATA_DIRS name them.
set(DATA_ASSETS ninja-runner/assets)
set(INSTALLED_ASSETS ${CMAKE_INSTALL_DATADIR}/${DATA_ASSETS})

# The programs find their assets from where they lie, so the prefix can change at install time.
file(RELATIVE_PATH INSTALLED_ASSETS_FROM_PROGRAMS
  /${CMAKE_INSTALL_BINDIR} /${INSTALLED_ASSETS})
