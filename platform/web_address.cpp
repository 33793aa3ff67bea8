/*
 * Checks an address and opens it through the installed opener or, without one, the desktop's.
 */
#include "platform/web_address.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace {

WebAddressOpener testOpener = nullptr;

}  // namespace

bool IsOpenableWebAddress(std::string_view address) {
  constexpr std::string_view kScheme = "https://";
  if (address.size() <= kScheme.size() || address.substr(0, kScheme.size()) != kScheme) return false;
  // The unsigned cast keeps UTF-8 bytes above 0x7F from comparing as negative, and so as control
  // characters, where char is signed.
  for (const char c : address)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
  const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
  return url.isValid() && url.scheme() == QStringLiteral("https") && !url.host().isEmpty();
}

bool OpenWebAddress(std::string_view address) {
  // Checked before the opener is chosen, so an installed one sees only accepted addresses.
  if (!IsOpenableWebAddress(address)) return false;
  if (testOpener != nullptr) return testOpener(std::string(address));
  return QDesktopServices::openUrl(
      QUrl(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode));
}

void SetWebAddressOpener(WebAddressOpener opener) { testOpener = opener; }
