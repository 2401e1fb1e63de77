# Fails on any include that points up the order of docs/architecture.md.
#   cmake -DROOT=<source folder> -P IncludeOrder.cmake
cmake_minimum_required(VERSION 3.25)

# Pairs of a folder and what its files may include; the first folder that a file lies in decides.
# Classes/ is itself a folder of includes, so the game's includes start with its subfolders.
set(shared "engine/|data/|core/")
set(game "${shared}|menu/|game/|[A-Za-z]+\\.h")
set(host "host/[A-Za-z]+\\.h")
set(rules
  engine/base/         "engine/base/"
  engine/gfx/          "engine/(base|gfx)/"
  engine/audio/        "engine/(base|audio)/"
  engine/scene/        "engine/(base|gfx|audio|scene)/"
  engine/anim/         "engine/(base|gfx|audio|scene|anim)/"
  engine/tilemap/      "engine/(base|gfx|audio|scene|tilemap)/"
  engine/              "engine/"
  Classes/data/        "engine/|data/"
  Classes/core/        "engine/|data/|core/"
  Classes/menu/shared/ "${shared}|menu/shared/"
  Classes/menu/        "${shared}|menu/"
  Classes/game/world/  "${shared}|game/world/"
  Classes/game/result/ "${shared}|game/result/"
  Classes/game/run/    "${shared}|game/(world|run|result)/"
  Classes/game/        "${shared}|game/"
  Classes/legacy/      "engine/|legacy/|EffSprite/"
  Classes/EffSprite/   "engine/|legacy/|EffSprite/"
  Classes/             "${game}"
  host/gold-catcher/   "engine/|${host}|legacy/|EffSprite/|host/gold-catcher/"
  host/ninja-runner/   "${game}|${host}|host/ninja-runner/"
  host/                "engine/|${host}"
  tools/drive/         "${game}|host/|tools/drive/"
  tools/stress/        "${game}|host/|tools/drive/|tools/stress/|EffSprite/"  # also damages the template
  tools/               "${game}|host/|tools/drive/|tools/@/")

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/Classes/* ${ROOT}/engine/* ${ROOT}/host/*
     ${ROOT}/tools/*)
list(FILTER sources INCLUDE REGEX "\\.(h|cpp)$")
list(LENGTH rules length)
math(EXPR last "${length} - 2")
set(faults "")
foreach(source ${sources})
  foreach(index RANGE 0 ${last} 2)
    list(GET rules ${index} folder)
    string(FIND "${source}" "${folder}" at)
    if(at EQUAL 0)
      math(EXPR index "${index} + 1")
      list(GET rules ${index} rule)
      break()
    endif()
  endforeach()
  # A tool's own folder is `@`.
  string(REGEX REPLACE "^tools/([^/]+)/.*" "\\1" tool "${source}")
  string(REPLACE "@" "${tool}" rule "${rule}")

  # Our own headers, also where they are written as a system's would be.
  file(STRINGS ${ROOT}/${source} includes
       REGEX "^#include (\"|<(engine|data|core|menu|game|legacy|EffSprite|host|tools|tests)/)")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include [\"<]([^\">]*)[\">].*" "\\1" included "${line}")
    if(NOT included MATCHES "^(${rule})")
      string(APPEND faults "\n  ${source} includes ${included}")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that point upward:${faults}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files include only what lies below them")
