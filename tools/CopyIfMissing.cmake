# Copies SOURCE to TARGET unless TARGET exists: files the player may edit are made once.
if(NOT EXISTS "${TARGET}")
  configure_file("${SOURCE}" "${TARGET}" COPYONLY)
endif()
