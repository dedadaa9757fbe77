#pragma once
// "Tipologie consolidamento": the strengthening types of the model, entered
// and edited kind by kind (the fields of each kind come from
// UConsolidamentiInput, with the report's labels), and given to the section
// types and floor types that carry them. Each saved type and each assignment is one
// operation of the model; a refused value leaves the model untouched and the
// form as typed.
#include <QDialog>

#include "platform/vantor2/Consolidamento.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace nubrel {
class TInputMovra;
}

class TDialogoConsolidamenti : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoConsolidamenti(nubrel::TInputMovra& modello, QWidget* parent = nullptr);

    // The form as typed; throws vantor::EMovra naming a field that is not a
    // number.
    vantor2::Consolidamento_Record TipoCorrente() const;
    // Saves the form (a new type or the one chosen); false when refused (the
    // reason told).
    bool SalvaTipo();
    // Gives the ticked types to the chosen section; false when refused.
    bool AssegnaSezione();
    // Gives the chosen floor type the strengthening chosen; false when refused.
    bool AssegnaSolaio();
    // Starts a new type of the kind shown in the kind selector.
    void NuovoTipo();
    bool ModelloModificato() const { return modificato_; }

    QTabWidget* Schede = nullptr;
    QListWidget* ListaTipi = nullptr;
    QComboBox* ComboNuovoTipo = nullptr;
    QPushButton* BtnNuovo = nullptr;
    QLineEdit* EditNome = nullptr;
    QLabel* EtichettaTipo = nullptr;
    QPushButton* BtnSalva = nullptr;
    QListWidget* ListaSezioni = nullptr;
    QListWidget* ListaAssegnabili = nullptr;
    QPushButton* BtnAssegna = nullptr;
    QListWidget* ListaSolai = nullptr;
    QComboBox* ComboConsSolaio = nullptr;
    QPushButton* BtnAssegnaSolaio = nullptr;
    // The field editors of the form, in the order of the kind's fields.
    std::vector<QWidget*> Editor;

private:
    void CaricaElenco(int scelto);
    void MostraTipo(int indice);                            // -1: the record in hand, not yet saved
    void CostruisciCampi();
    void CaricaSezioni();
    void MostraSezione(int sezione);
    void CaricaSolai();
    void MostraSolaio(int tipo);

    nubrel::TInputMovra& m_;
    vantor2::Consolidamento_Record corrente_;
    int indice_ = -1;                                        // type being edited (from 0), -1 a new one
    QFormLayout* form_ = nullptr;
    QWidget* campi_ = nullptr;
    bool modificato_ = false;
};
