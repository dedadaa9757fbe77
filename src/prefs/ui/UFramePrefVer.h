#pragma once
// The window of one check-preference page: its sheets as tabs, every control
// and grid of the page engine, kept in step with the engine after each user
// action. A refused value is reported with its Italian message and the
// control shows the last valid value again.
#include <QHash>
#include <QWidget>
#include <memory>

#include "prefs/UFramePrefVer_Modello.h"

class QTabWidget;
class QTableWidget;
class QButtonGroup;
class QLabel;

class TFramePrefVer : public QWidget {
    Q_OBJECT
public:
    // The page engine stays owned by the caller (the dialog's engine).
    TFramePrefVer(prefs::TFramePrefVer& pagina, QWidget* parent = nullptr);
    ~TFramePrefVer() override { p_.OnHelpContext = nullptr; }

    prefs::TFramePrefVer& Pagina() { return p_; }
    // Mirrors the engine's state in the controls.
    void Aggiorna();
    QWidget* Controllo(const QString& nome) const { return controlli_.value(nome); }
    QTableWidget* Griglia(const QString& nome) const { return griglie_.value(nome); }
    QTabWidget* Fogli() const { return fogli_; }
    // Sends the edit's text to the engine (what leaving the edit does).
    void ConfermaTesto(const QString& nome, const QString& testo);
    void ConfermaCella(const QString& griglia, int riga, int col, const QString& testo);

signals:
    void HelpContextCambiato(int contesto);

private:
    void Costruisci();
    void Pulsante(const std::string& nome);
    void Errore(const std::string& msg);

    prefs::TFramePrefVer& p_;
    QTabWidget* fogli_ = nullptr;
    std::vector<std::string> nomiFogli_;
    QHash<QString, QWidget*> controlli_;
    QHash<QString, QLabel*> etichette_;
    QHash<QString, QButtonGroup*> radio_;
    QHash<QString, QTableWidget*> griglie_;
    bool aggiornando_ = false;
};
