# Checks translations/resmat_en.ts against the sources: every tr() text of the
# windows is in it and has its English. Run as
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DTS_FILE=... -DWORK_DIR=... -DDIRS="a;b" -P check_translations.cmake
file(READ ${TS_FILE} committed)
string(REGEX MATCHALL "<source>[^<]*</source>\n *<translation type=\"unfinished\">" unfinished
       "${committed}")
if(unfinished)
  message(FATAL_ERROR "texts without their English in ${TS_FILE}:\n${unfinished}")
endif()

# lupdate over a copy: when the sources hold a text the file does not, or the
# file one they no longer hold, the copy comes out different.
file(MAKE_DIRECTORY ${WORK_DIR})
set(copy ${WORK_DIR}/resmat_en.ts)
configure_file(${TS_FILE} ${copy} COPYONLY)
execute_process(
  COMMAND ${LUPDATE} -silent -locations none -no-obsolete -I ${SOURCE_DIR} ${DIRS} -ts ${copy}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${status}")
endif()
file(READ ${copy} updated)
if(NOT updated STREQUAL committed)
  message(FATAL_ERROR "${TS_FILE} is behind the sources' tr() texts: run ./resmat translations "
                      "and give the new texts their English")
endif()
