# How the messages are taken from the sources, for the template and for its check.
set(SLAU_XGETTEXT_OPTIONS --from-code=ASCII --language=C++ --keyword= --keyword=Translated
    --keyword=TranslatedCount:1,2 --add-comments=TRANSLATORS: --add-location=file
    --package-name=slau --package-version=${PROJECT_VERSION}
    "--copyright-holder=the slau developers")
set(SLAU_MESSAGE_SOURCES platform/messages/messages.cpp)
