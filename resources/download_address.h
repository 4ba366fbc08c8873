/* The address that the missing-runtime question offers for downloading a
   Java runtime: the text of the dialog's link and of the host's prompt.
   Plain C preprocessor text, so that the resource compiler reads it too. */
#pragma once
#define TARN_DOWNLOAD_ADDRESS "https://adoptium.net"
