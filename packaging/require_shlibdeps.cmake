# Run by CPack before it builds a package: the .deb's library dependencies come from
# dpkg-shlibdeps, which needs file; without them the package would name none.
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool dpkg-shlibdeps file)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
      message(FATAL_ERROR "${tool} is missing (apt-get install dpkg-dev file): without it the "
                          ".deb would depend on no Qt library. scripts/package.sh installs both.")
    endif()
  endforeach()
endif()
