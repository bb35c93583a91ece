# Lance le générateur des pages sur une source fautive : il doit échouer (code non nul) et
# nommer le fichier, la ligne et la faute, comme le fait la construction.
# Variables : GENERATEUR, SOURCE, SORTIE, ATTENDU (expression régulière).
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${GENERATEUR} ${SORTIE} ${SOURCE}
    RESULT_VARIABLE code
    ERROR_VARIABLE erreurs)
if(code EQUAL 0)
    message(FATAL_ERROR "le générateur accepte ${SOURCE}")
endif()
if(NOT erreurs MATCHES "${ATTENDU}")
    message(FATAL_ERROR "message attendu « ${ATTENDU} », reçu :\n${erreurs}")
endif()
