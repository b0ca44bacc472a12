# Writes what software centres read of the game. Included by the build, or run on its own:
# cmake -DTEMPLATE=... -DOUT=... -DVERSION=... [-DSCREENSHOTS_URL=...] -P metainfo.cmake

# Screenshots are listed only where they are published: a software centre fetches them by their address.
function(write_metainfo template out version screenshots_url)
  set(SCREENSHOTS "")
  if(screenshots_url)
    string(REGEX REPLACE "/+$" "" base "${screenshots_url}")
    string(APPEND SCREENSHOTS "  <screenshots>\n")
    set(kind " type=\"default\"")
    # The README's, with its captions.
    foreach(shot IN ITEMS "menu:The main menu" "marigold_steps:Marigold Steps" "paper_kites:Paper Kites"
                          "sawmill:Sawmill")
      string(REPLACE ":" ";" shot "${shot}")
      list(GET shot 0 file)
      list(GET shot 1 caption)
      string(APPEND SCREENSHOTS "    <screenshot${kind}>\n      <caption>${caption}</caption>\n"
                                "      <image>${base}/${file}.jpg</image>\n    </screenshot>\n")
      set(kind "")
    endforeach()
    string(APPEND SCREENSHOTS "  </screenshots>\n")
  endif()
  set(PROJECT_VERSION ${version})
  configure_file(${template} ${out} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  write_metainfo(${TEMPLATE} ${OUT} ${VERSION} "${SCREENSHOTS_URL}")
endif()
