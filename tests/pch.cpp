// Builds the test suites' shared precompiled header (GoogleTest and GoogleMock).
