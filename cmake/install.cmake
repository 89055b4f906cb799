# What `cmake --install` (and `make install`) puts under the prefix, where the installed
# programs look for it relative to their own place:
#   bin/            zkgraph, zkReference, zkReferenz
#   lib/zkgraph/    the plug-in module zkGRAPH.so and the modules opened beside it
#                   (zkpdfaccess.so, zkpicturecodecs.so, the host's zkgraph_windows.so) and the
#                   PDF picture worker zkpdfpicture, which the drawing layer starts from there
#   share/zkgraph/  everything the build put into bin/Resources (the engine's pictures, the
#                   browsers' About pictures ...), taken as the folder holds it at install time
# The build tree keeps its own layout (everything in bin/, the resources in bin/Resources).
install(TARGETS zkgraph zkReference zkReferenz RUNTIME DESTINATION bin)
install(TARGETS zkGRAPH zkpdfaccess zkpicturecodecs zkgraph_windows LIBRARY DESTINATION lib/zkgraph)
install(TARGETS zkpdfpicture RUNTIME DESTINATION lib/zkgraph)
install(DIRECTORY ${ZK_RESOURCE_PICTURES_DIR}/ DESTINATION share/zkgraph)

# What `make` and `make install` build: the installed programs and modules with the pictures
# of the Resources folder. A tree configured with the tests keeps them out of this target.
add_custom_target(zkprograms)
add_dependencies(zkprograms zkgraph zkReference zkReferenz zkGRAPH zkpdfaccess zkpdfpicture zkpicturecodecs zkgraph_windows
                 zkresources zkaboutpictures)
