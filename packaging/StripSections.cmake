# Run by CPack on the staged files before it makes the package: strips the program as dh_strip
# does, which also removes the compiler's comment and the note sections.
set(program "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_PRISMODA_PROGRAM}")
if(NOT EXISTS "${program}")
    message(FATAL_ERROR "${CPACK_PRISMODA_PROGRAM} is not staged in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
execute_process(
    COMMAND "${CPACK_PRISMODA_STRIP}" --remove-section=.comment --remove-section=.note
        --strip-unneeded "${program}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CPACK_PRISMODA_STRIP} failed on ${program}: ${status}")
endif()
