#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace glyvern {

class RecoveryRun;
struct LeftStore;
class TfrmAbout;
class TfrmLetterEditor;
class TfrmMain;

// The open main windows, one font file each, in the order they were opened. Whatever acts on
// all of them goes through here: a new window, the list in each Window menu, finding the window
// a glyph was dragged from, quitting and the session's end. The windows it makes close for good:
// a closed window leaves the list at once and is deleted later.
class FontWindows : public QObject {
    Q_OBJECT
public:
    explicit FontWindows(QObject* parent = nullptr);
    ~FontWindows() override;

    // The windows every main window shares, modal while they are up; null leaves their commands
    // doing nothing.
    void setSharedForms(TfrmAbout* about, TfrmLetterEditor* letterEditor);

    // A new empty window, linked and listed, not yet shown.
    TfrmMain* newWindow();
    // Opens the font file at path in a window of its own, placed by from (or centred when from
    // is null), and shows it: the window that already holds that file is brought forward
    // instead, and an empty unmodified from is used rather than a new one. A file that cannot be
    // read closes the new window and lets the error pass.
    TfrmMain* openInNewWindow(const QString& path, TfrmMain* from);
    // The files named on the command line, each in its own window; one that fails shows its
    // error box and the others still open.
    void openAtStart(const QStringList& files);

    const QList<TfrmMain*>& windows() const { return windows_; }
    TfrmMain* windowWithFile(const QString& path) const;
    // The window whose document has the serial, or null when it has been closed or has loaded
    // another file since.
    TfrmMain* windowWithDocument(uint64_t serial) const;

    // Quitting: asks about the unsaved changes of every modified window in turn, then closes
    // them all; a Cancel, or a save that fails, closes none and returns false.
    bool closeAll();
    // The session ending: every window's unsaved work written to its recovery store at once,
    // then the same questions; true when every window may end.
    bool mayEndSession();

    // Where the windows keep their unsaved work for recovery after a crash; null for none.
    void setRecoveryRun(RecoveryRun* run);
    // Keeping recovery data on or off for every window (remembered in the settings).
    void setRecoveryEnabled(bool enabled);
    // Rebuilds a store left by a run that died into a window of its own (an empty first
    // window takes it), modified against the original file's name; the store then goes, its
    // work kept in this run's store. Throws Error, changing nothing, when it cannot be rebuilt.
    TfrmMain* openRecovered(const LeftStore& store);
    // At start: the stores left by runs that died, offered in the recovery dialog over first.
    void offerRecovery(TfrmMain* first, const QString& root);

signals:
    // A window was opened or closed.
    void windowsChanged();

private:
    bool settleAll();
    void forget(TfrmMain* window);

    QList<TfrmMain*> windows_;
    QPointer<TfrmAbout> about_;
    QPointer<TfrmLetterEditor> letterEditor_;
    RecoveryRun* run_ = nullptr;
};

} // namespace glyvern
