# A game that runs from its prefix: the programs look for ../share/orvanta/assets.
include(Notices)

orvanta_write_notices("${PROJECT_BINARY_DIR}/NOTICES.txt")
install(FILES "${PROJECT_BINARY_DIR}/NOTICES.txt" DESTINATION share/doc/orvanta)
install(DIRECTORY "${ORVANTA_ASSET_DIR}/" DESTINATION share/orvanta/assets)
install(TARGETS orvanta RUNTIME DESTINATION bin)
# ./play does not build this one.
install(TARGETS second-game RUNTIME DESTINATION bin OPTIONAL)
