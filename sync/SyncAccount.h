#pragma once

#include <QString>
#include <QUrl>

namespace vestrona {

class SettingsStore;

// Setting keys of the calendar account, in the section "Vestrona" beside the
// others. The password is never among them: it lives in the desktop's secret
// service (see PasswordStore).
namespace SyncSettingKey {
inline constexpr auto Url = "CalDavUrl";
inline constexpr auto User = "CalDavUser";
// The SHA-256 fingerprint of a server certificate the user accepted although
// no certificate authority vouches for it; only that exact certificate is.
inline constexpr auto AcceptedCertificate = "CalDavAcceptedCertificate";
} // namespace SyncSettingKey

// The calendar collection a user syncs with.
struct SyncAccount {
    QUrl url;     // the collection, e.g. https://dav.example.org/alice/reminders/
    QString user;
    QString acceptedCertificate;

    bool isSetUp() const { return url.isValid() && !url.isEmpty() && !user.isEmpty(); }
};

// What an address such as https://alice:secret@dav.example.org/cal/ holds:
// the address itself, without user name and password, and those two apart
// (empty when it has none).
struct AddressCredentials {
    QUrl url;
    QString user;
    QString password;
};
AddressCredentials splitCredentials(const QUrl &url);

// A user name or password left inside the stored address (by hand, or by an
// older version) is taken out: the user name serves when none is set, the
// password is not used from there.
SyncAccount readSyncAccount(const SettingsStore &settings);
// `account` at another address or with another user. A certificate accepted
// for one server says nothing about another: it is forgotten when the
// server changes.
SyncAccount movedTo(SyncAccount account, const QUrl &url, const QString &user);
// Saves the address without any user name or password inside it. Throws
// AppError when the settings cannot be written.
void saveSyncAccount(SettingsStore &settings, const SyncAccount &account);

// Empty when `url` may be used; otherwise words saying why not. Only https
// is accepted, and plain http only to this computer (localhost, 127.0.0.1, ::1).
QString syncUrlProblem(const QUrl &url);

} // namespace vestrona
