#include "report/ui/ImpRel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QFileDialog>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QProgressBar>

#include "platform/vantor/Progresso.h"
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Tsef_IeT.h"
#include "platform/corlin/ui/Plot3d.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Grafica.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/ImpRel_Finestra.h"
#include "report/annexes/URelazione_Geotecnica.h"
#include "report/results/URelazione_Calcolo.h"
#include "platform/vantor2/Strati.h"
#include "report/ui/UDxfReader.h"
#include "report/ui/UEditorMain.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

constexpr int RuoloHandle = Qt::UserRole + 1;
const int DimensioniCarattere[7] = {6, 8, 10, 12, 14, 16, 18};

QComboBox* ComboDimensioni(QWidget* padre)
{
    auto* c = new QComboBox(padre);
    for (int d : DimensioniCarattere)
        c->addItem(QString::number(d));
    return c;
}

void ImpostaDimensione(QComboBox* c, int punti)
{
    // A size that is not one of the list's leaves the list as it was.
    const auto* it = std::find(std::begin(DimensioniCarattere), std::end(DimensioniCarattere), punti);
    if (it != std::end(DimensioniCarattere))
        c->setCurrentIndex(static_cast<int>(it - std::begin(DimensioniCarattere)));
}

} // namespace

class TCartellaViste::Dialoghi : public vantor::Dialoghi {
public:
    Dialoghi(fs::path cartella) : cartella_(std::move(cartella)) {}
    std::unique_ptr<vantor::Dialoghi> precedenti;

    void Messaggio(const std::string& testo, vantor::TTipoMessaggio tipo) override { precedenti->Messaggio(testo, tipo); }
    vantor::TRisposta Domanda(const std::string& testo, bool conAnnulla) override
    {
        return precedenti->Domanda(testo, conAnnulla);
    }
    std::optional<std::string> InputBox(const std::string& titolo, const std::string& richiesta,
                                        const std::string& predefinito) override
    {
        return precedenti->InputBox(titolo, richiesta, predefinito);
    }
    std::optional<fs::path> ScegliFileDaAprire(const std::string& titolo, const std::vector<vantor::TFiltroFile>& filtri,
                                               const fs::path& iniziale) override
    {
        return precedenti->ScegliFileDaAprire(titolo, filtri, iniziale);
    }
    std::optional<fs::path> ScegliFileDaSalvare(const std::string& titolo, const std::vector<vantor::TFiltroFile>&,
                                                const fs::path&) override
    {
        std::error_code ec;
        int n = 1;
        while (n < 100000 && fs::exists(cartella_ / ("Vista " + std::to_string(n) + ".bmp"), ec))
            ++n;
        auto scelto = precedenti->ScegliFileDaSalvare(titolo, {{"Immagini bitmap (*.bmp)", {"*.bmp"}}},
                                                      cartella_ / ("Vista " + std::to_string(n) + ".bmp"));
        if (!scelto || scelto->filename().empty() || scelto->filename() == "." || scelto->filename() == "..")
            return std::nullopt;
        fs::path nome = scelto->filename();
        nome.replace_extension(".bmp");
        return cartella_ / nome;
    }
    std::optional<fs::path> ScegliCartella(const std::string& titolo, const fs::path& iniziale) override
    {
        return precedenti->ScegliCartella(titolo, iniziale);
    }

private:
    fs::path cartella_;
};

TCartellaViste::TCartellaViste(fs::path cartella)
{
    auto d = std::make_unique<Dialoghi>(std::move(cartella));
    dialoghi_ = d.get();
    dialoghi_->precedenti = vantor::InstallaDialoghi(std::move(d));
}

TCartellaViste::~TCartellaViste()
{
    // Gives back the dialogs of before; ours is then freed.
    auto nostri = vantor::InstallaDialoghi(std::move(dialoghi_->precedenti));
}

TFImpRel::TFImpRel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FImpRel"));
    setWindowTitle(QStringLiteral("Impostazioni Relazione di Calcolo"));
    auto* principale = new QVBoxLayout(this);

    auto* barra = new QToolBar(this);
    auto* crea = barra->addAction(QStringLiteral("Crea Elaborato Unico"));
    crea->setObjectName(QStringLiteral("ToolButton1"));
    auto* minimo = barra->addAction(QStringLiteral("Crea Elaborato Minimo"));
    minimo->setObjectName(QStringLiteral("ToolButton3"));
    auto* salva = barra->addAction(QStringLiteral("Salva Elaborato Unico"));
    salva->setObjectName(QStringLiteral("ToolButton38"));
    salva->setToolTip(QStringLiteral("Salva la Relazione in una cartella senza aprirla (per utenti con Word Starter)"));
    auto* lista = barra->addAction(QStringLiteral("Crea Lista Elaborati"));
    lista->setObjectName(QStringLiteral("ToolButton2"));
    lista->setToolTip(QStringLiteral("Crea la Relazione e, in un file a parte, i Tabulati di Calcolo"));
    barra->addSeparator();
    auto* def = barra->addAction(QStringLiteral("Valori di default"));
    principale->addWidget(barra);

    pannelloImpostazioni_ = new QWidget(this);
    pannelloImpostazioni_->setObjectName(QStringLiteral("Panel1"));
    auto* riga = new QHBoxLayout(pannelloImpostazioni_);
    riga->setContentsMargins(0, 0, 0, 0);
    // The pages and the chapter tree share the width as the user drags it.
    auto* divisore = new QSplitter(Qt::Horizontal, pannelloImpostazioni_);
    riga->addWidget(divisore);
    auto* schede = new QTabWidget(pannelloImpostazioni_);
    schede->setUsesScrollButtons(true);
    schede->setElideMode(Qt::ElideRight);
    schede_ = schede;

    // Page 0 "Intestazioni e Sommario".
    auto* pagina = new QWidget(schede);
    auto* form = new QFormLayout(pagina);
    combinazioni_ = new QComboBox(pagina);
    etichettaComb_ = new QLabel(QStringLiteral("Comb. di stampa:"), pagina);
    combinazioni_->setObjectName(QStringLiteral("ComboBox1"));
    combinazioni_->setToolTip(QStringLiteral("Scegli combinazione di stampa salvata"));
    etichettaComb_->setObjectName(QStringLiteral("Label1"));
    auto* salvaComb = new QPushButton(QStringLiteral("Salva Combinazione"), pagina);
    auto* eliminaComb = new QPushButton(QStringLiteral("Elimina Combinazione"), pagina);
    eliminaComb->setToolTip(QStringLiteral("Elimina combinazione di stampa"));
    auto* rigaComb = new QHBoxLayout;
    rigaComb->addWidget(combinazioni_, 1);
    rigaComb->addWidget(salvaComb);
    rigaComb->addWidget(eliminaComb);
    form->addRow(etichettaComb_, rigaComb);
    auto gruppoForm = [](QWidget* padre, QFormLayout* f, const char* titolo) {
        auto* g = new QGroupBox(QString::fromUtf8(titolo), padre);
        auto* l = new QFormLayout(g);
        f->addRow(g);
        return l;
    };
    auto* intest = gruppoForm(pagina, form, "INTESTAZIONE PAGINA");
    intestazione_ = new QCheckBox(QStringLiteral("Inserisci Intestazione Superiore"), pagina);
    intestazione_->setObjectName(QStringLiteral("CheckBox1"));
    numeriPagina_ = new QCheckBox(QStringLiteral("Inserisci Numeri di Pagina"), pagina);
    numeriPagina_->setObjectName(QStringLiteral("CheckBox2"));
    intestazionePrima_ = new QCheckBox(QStringLiteral("Intestazione superiore e numeri di pagina sulla prima pagina"), pagina);
    intestazionePrima_->setObjectName(QStringLiteral("CheckBox13"));
    for (QCheckBox* c : {intestazione_, numeriPagina_, intestazionePrima_})
        intest->addRow(c);
    auto* somm = gruppoForm(pagina, form, "Sommario");
    sommario_ = new QCheckBox(QStringLiteral("Inserisci Sommario"), pagina);
    sommario_->setObjectName(QStringLiteral("CheckBox3"));
    somm->addRow(sommario_);
    // Captions bold while ticked.
    for (QCheckBox* c : {intestazione_, numeriPagina_, sommario_})
        connect(c, &QCheckBox::toggled, c, [c](bool si) {
            QFont f = c->font();
            f.setBold(si);
            c->setFont(f);
        });
    schede->addTab(pagina, QStringLiteral("Intestazioni e Sommario"));

    // Page 1 "Opzioni di Stampa".
    auto* pagina1 = new QWidget(schede);
    auto* form1 = new QFormLayout(pagina1);
    auto* marg = gruppoForm(pagina1, form1, "Margini");
    const char* nomiMargini[4] = {"Margine superiore [cm]", "Margine inferiore [cm]", "Margine sinistro [cm]",
                                  "Margine destro [cm]"};
    for (int i = 0; i < 4; ++i) {
        margini_[i] = new QDoubleSpinBox(pagina1);
        margini_[i]->setObjectName(QStringLiteral("EditEx%1").arg(i + 1));
        margini_[i]->setRange(0, 10);
        margini_[i]->setDecimals(1);
        margini_[i]->setSingleStep(0.5);
        marg->addRow(QString::fromUtf8(nomiMargini[i]), margini_[i]);
    }
    auto* imm = gruppoForm(pagina1, form1, "OPZIONI STAMPA IMMAGINE STRUTTURA");
    immagineStruttura_ = new QCheckBox(QStringLiteral("Immagine struttura"), pagina1);
    immagineStruttura_->setObjectName(QStringLiteral("CheckBox4"));
    visioneSolida_ = new QCheckBox(QStringLiteral("Visione solida"), pagina1);
    visioneSolida_->setObjectName(QStringLiteral("CheckBox7"));
    coloriPer_ = new QComboBox(pagina1);
    coloriPer_->setObjectName(QStringLiteral("ComboBox5"));
    coloriPer_->addItems({QStringLiteral("Materiale"), QStringLiteral("Elemento"), QStringLiteral("Piano"),
                          QStringLiteral("Telaio")});
    imm->addRow(immagineStruttura_);
    imm->addRow(visioneSolida_);
    imm->addRow(QStringLiteral("Usa colori per:"), coloriPer_);
    auto* escludi = new QGroupBox(QStringLiteral("Escludi dall'immagine"), pagina1);
    auto* ge = new QGridLayout(escludi);
    const char* nomiEscludi[7] = {"Aste", "Pareti", "Plinti", "Tamponamenti", "Solai", "Balconi", "Platee"};
    const char* oggettiEscludi[7] = {"CheckBox5", "CheckBox8", "CheckBox9", "CheckBox18", "CheckBox10", "CheckBox11", "CheckBox12"};
    for (int i = 0; i < 7; ++i) {
        escludi_[i] = new QCheckBox(QString::fromUtf8(nomiEscludi[i]), escludi);
        escludi_[i]->setObjectName(QString::fromLatin1(oggettiEscludi[i]));
        ge->addWidget(escludi_[i], i / 4, i % 4);
    }
    imm->addRow(escludi);
    connect(immagineStruttura_, &QCheckBox::toggled, this, [this, escludi](bool si) {
        visioneSolida_->setEnabled(si);
        coloriPer_->setEnabled(si);
        escludi->setEnabled(si);
        QFont f = immagineStruttura_->font();
        f.setBold(si);
        immagineStruttura_->setFont(f);
    });
    auto* caratteri = gruppoForm(pagina1, form1, "DIMENSIONI CARATTERI");
    dimCapitolo_ = ComboDimensioni(pagina1);
    dimParagrafo_ = ComboDimensioni(pagina1);
    dimTesto_ = ComboDimensioni(pagina1);
    cmbCarTabelle_ = ComboDimensioni(pagina1);
    dimCapitolo_->setObjectName(QStringLiteral("ComboBox2"));
    dimParagrafo_->setObjectName(QStringLiteral("ComboBox3"));
    dimTesto_->setObjectName(QStringLiteral("ComboBox4"));
    cmbCarTabelle_->setObjectName(QStringLiteral("cmb_CarTabelle"));
    caratteri->addRow(QStringLiteral("Dim. carattere capitolo"), dimCapitolo_);
    caratteri->addRow(QStringLiteral("Dim. carattere Paragrafo"), dimParagrafo_);
    caratteri->addRow(QStringLiteral("Dim. carattere Testo"), dimTesto_);
    caratteri->addRow(QStringLiteral("Dim. carattere Tabelle"), cmbCarTabelle_);
    auto* testata = gruppoForm(pagina1, form1, "TESTATA");
    titoloTestata_ = new QComboBox(pagina1);
    titoloTestata_->setObjectName(QStringLiteral("cmb_TitIntest"));
    titoloTestata_->setEditable(true);
    for (const char* t : {"Relazione di calcolo", "RELAZIONE PGA", "RELAZIONE SOLAI", "RELAZIONE BALCONI",
                          "RELAZIONE PLINTI", "RELAZIONE PALI", "Relazione Geotecnica", "Relazione sulle fondazioni",
                          "Scheda PGA", "Scheda sintetica NTC", "RELAZIONE REGOLARITA' STRUTTURALE",
                          "RELAZIONE TAMPONAMENTI", "RELAZIONE PERICOLOSITA' SISMICA DI BASE"})
        titoloTestata_->addItem(QString::fromUtf8(t));
    testata->addRow(QStringLiteral("Titolo testata"), titoloTestata_);
    numCapIni_ = new QSpinBox(pagina1);
    numCapIni_->setObjectName(QStringLiteral("NxSpinItem_NumCapIni"));
    numCapIni_->setRange(1, 1000);
    numPagIni_ = new QSpinBox(pagina1);
    numPagIni_->setObjectName(QStringLiteral("NxSpinItem_NumPagIni"));
    numPagIni_->setRange(1, 100000);
    gruppoForm(pagina1, form1, "NUMERAZIONE CAPITOLI")->addRow(QStringLiteral("Inizio numerazione da:"), numCapIni_);
    gruppoForm(pagina1, form1, "NUMERAZIONE PAGINE")->addRow(QStringLiteral("Inizio numerazione da:"), numPagIni_);
    auto* scorri1 = new QScrollArea(schede);
    scorri1->setWidget(pagina1);
    scorri1->setWidgetResizable(true);
    schede->addTab(scorri1, QStringLiteral("Opzioni di Stampa"));

    // Page 2 "Avanzate", first sub-page "Opzioni Allegati/Editor".
    auto* pagina2 = new QWidget(schede);
    auto* h2 = new QHBoxLayout(pagina2);
    auto* colPiani = new QVBoxLayout;
    colPiani->addWidget(new QLabel(QStringLiteral("Stampa verifiche elementi dei piani:"), pagina2));
    piani_ = new QListWidget(pagina2);
    piani_->setObjectName(QStringLiteral("ChListPiani"));
    colPiani->addWidget(piani_, 1);
    auto* bottoniPiani = new QHBoxLayout;
    struct BottoneLista {
        const char* testo;
        const char* suggerimento;
        int azione; // 0 all, 1 none, 2 invert
    };
    for (const BottoneLista& b : {BottoneLista{"Tutti", "Seleziona tutti", 0}, BottoneLista{"Nessuno", "Deseleziona tutti", 1},
                                  BottoneLista{"Inverti", "Inverti selezione", 2}}) {
        auto* bt = new QPushButton(QString::fromUtf8(b.testo), pagina2);
        bt->setToolTip(QString::fromUtf8(b.suggerimento));
        connect(bt, &QPushButton::clicked, this, [this, a = b.azione] {
            for (int i = 0; i < piani_->count(); ++i) {
                auto* it = piani_->item(i);
                const bool si = a == 0 ? true : a == 1 ? false : it->checkState() != Qt::Checked;
                it->setCheckState(si ? Qt::Checked : Qt::Unchecked);
            }
        });
        bottoniPiani->addWidget(bt);
    }
    colPiani->addLayout(bottoniPiani);
    h2->addLayout(colPiani, 1);
    auto* destra2 = new QWidget(pagina2);
    auto* form2 = new QFormLayout(destra2);
    auto radio = [](QWidget* padre, QFormLayout* f, const char* titolo, std::initializer_list<const char*> voci,
                    std::vector<QRadioButton*>& out, std::initializer_list<const char*> nomi) {
        auto* g = new QGroupBox(QString::fromUtf8(titolo), padre);
        auto* l = new QVBoxLayout(g);
        auto nome = nomi.begin();
        for (const char* v : voci) {
            auto* r = new QRadioButton(QString::fromUtf8(v), g);
            if (nome != nomi.end())
                r->setObjectName(QString::fromLatin1(*nome++));
            l->addWidget(r);
            out.push_back(r);
        }
        f->addRow(g);
    };
    radio(destra2, form2, "ALLEGATO SOLAI E BALCONI", {"Visualizza Relazione Estesa", "Visualizza Relazione Compatta"},
          rbSolai_, {"RadioButton5", "RadioButton6"});
    auto* cls = gruppoForm(destra2, form2, "TRAVI IN CLS");
    ridottaNV_ = new QCheckBox(QStringLiteral("Stampa ridotta verfica Flessione non soddisfatta"), destra2);
    ridottaNV_->setObjectName(QStringLiteral("NxCB_StampaRidNV"));
    cls->addRow(ridottaNV_);
    radio(destra2, form2, "ASTE IN ACCIAIO", {"Verifica completa aste", "Verifica sintetica aste"}, rbAcciaio_,
          {"RadioButton7", "RadioButton8"});
    radio(destra2, form2, "TRAVI SER", {"Verifica completa", "Verifica sintetica"}, rbSer_,
          {"NxRB_Ser_Estesa", "NxRB_Ser_Ridotta"});
    radio(destra2, form2, "TRAVI TBS", {"Verifica completa", "Verifica sintetica", "Verifica tabellare"}, rbTbs_,
          {"NxRB_Tbs_Estesa", "NxRB_Tbs_Ridotta", "NxRB_Tbs_Tabellare"});
    auto* varie = gruppoForm(destra2, form2, "VARIE");
    fattoriPortanza_ = new QCheckBox(QStringLiteral("Stampa fattori portanza"), destra2);
    fattoriPortanza_->setObjectName(QStringLiteral("CheckBox15"));
    numCombInviluppi_ = new QCheckBox(QStringLiteral("Stampa num. combinazione di appartenenza negli inviluppi"), destra2);
    numCombInviluppi_->setObjectName(QStringLiteral("CheckBox14"));
    immSezPilastri_ = new QCheckBox(QStringLiteral("Stampa imm. sez. e armature in Fless. Comp. pilastri in C.A."), destra2);
    immSezPilastri_->setObjectName(QStringLiteral("CheckBox19"));
    for (QCheckBox* c : {fattoriPortanza_, numCombInviluppi_, immSezPilastri_})
        varie->addRow(c);
    auto* filtraG = gruppoForm(destra2, form2, "FILTRA ELEMENTI DI VERIFICA");
    filtra_ = new QCheckBox(QStringLiteral("Filtra"), destra2);
    filtra_->setObjectName(QStringLiteral("CheckBox17"));
    filtraG->addRow(filtra_);
    auto* filtraBox = new QWidget(destra2);
    auto* fl = new QVBoxLayout(filtraBox);
    fl->setContentsMargins(16, 0, 0, 0);
    for (const char* t : {"Visualizza solo elementi verificati", "Visualizza solo elementi non verificati"}) {
        auto* r = new QRadioButton(QString::fromUtf8(t), filtraBox);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(rbFiltra_.size() + 1));
        fl->addWidget(r);
        rbFiltra_.push_back(r);
    }
    filtraG->addRow(filtraBox);
    connect(filtra_, &QCheckBox::toggled, this, [this](bool si) {
        for (QRadioButton* r : rbFiltra_)
            r->setEnabled(si);
    });
    auto* fond = new QGroupBox(QStringLiteral("IMMAGINI RELAZIONE SULLE FONDAZIONI"), destra2);
    gruppoFondazioni_ = fond;
    auto* fondL = new QVBoxLayout(fond);
    stampaImmagini_ = new QCheckBox(QStringLiteral("Stampa Immagini (generazione della relazione più lenta)"), fond);
    stampaImmagini_->setObjectName(QStringLiteral("NxCheckBoxItem2"));
    fondL->addWidget(stampaImmagini_);
    form2->addRow(fond);
    radio(destra2, form2, "EDITOR DI TESTO", {"Microsoft Word", "Brivon Editor"}, rbEditor_, {"NxRadioItem1", "NxRadioItem2"});
    anteprimaStampa_ = new QCheckBox(QStringLiteral("Anteprima di stampa"), destra2);
    anteprimaStampa_->setObjectName(QStringLiteral("NxCheckBoxItem1"));
    form2->addRow(anteprimaStampa_);
    auto* scorri2 = new QScrollArea(pagina2);
    scorri2->setWidget(destra2);
    scorri2->setWidgetResizable(true);
    h2->addWidget(scorri2, 2);
    auto* avanzate = new QTabWidget(schede);
    avanzate_ = avanzate;
    avanzate->setObjectName(QStringLiteral("PaginaAvanzate"));
    avanzate->addTab(pagina2, QStringLiteral("Opzioni Allegati/Editor"));
    schede->addTab(avanzate, QStringLiteral("Avanzate"));
    paginaComb_ = creaPaginaCombinazioni();
    avanzate->addTab(paginaComb_, QStringLiteral("Opzioni Combinazioni di Carico"));
    schede->addTab(creaPaginaGeotecnica(), QStringLiteral("Relazione geotecnica"));
    schede->addTab(creaPaginaImmagini(), QStringLiteral("Gestione Immagini Relazione"));
    connect(schede, &QTabWidget::currentChanged, this, [this](int) { ColoraAlberoImmagini(); });
    divisore->addWidget(schede);

    // Chapter tree.
    auto* gruppo = new QGroupBox(QStringLiteral("Gestione Paragrafi Relazione"), pannelloImpostazioni_);
    auto* vg = new QVBoxLayout(gruppo);
    albero_ = new QTreeWidget(gruppo);
    albero_->setObjectName(QStringLiteral("TreeViewEx1"));
    albero_->setHeaderLabel(QStringLiteral("SELEZIONARE I PARAGRAFI DA STAMPARE"));
    vg->addWidget(albero_);
    // Kept hidden: the run buttons choose between the full and the minimal
    // selection through it.
    relazioneMinima_ = new QCheckBox(QStringLiteral("Relazione Minima"), gruppo);
    relazioneMinima_->setObjectName(QStringLiteral("CheckBox6"));
    relazioneMinima_->hide();
    vg->addWidget(relazioneMinima_);
    divisore->addWidget(gruppo);
    divisore->setStretchFactor(0, 3);
    divisore->setStretchFactor(1, 2);
    divisore->setSizes({760, 440});
    principale->addWidget(pannelloImpostazioni_, 1);

    // Progress panel.
    pannelloProgresso_ = new QWidget(this);
    pannelloProgresso_->setObjectName(QStringLiteral("Panel6"));
    auto* hp = new QHBoxLayout(pannelloProgresso_);
    stato_ = new QLabel(pannelloProgresso_);
    stato_->setObjectName(QStringLiteral("StaticText1"));
    gauge_ = new QProgressBar(pannelloProgresso_);
    gauge_->setObjectName(QStringLiteral("GaugeFase"));
    interrompi_ = new QPushButton(QStringLiteral("Interrompi"), pannelloProgresso_);
    interrompi_->setObjectName(QStringLiteral("SpeedButton3"));
    hp->addWidget(stato_, 1);
    hp->addWidget(gauge_, 1);
    hp->addWidget(interrompi_);
    pannelloProgresso_->hide();
    principale->addWidget(pannelloProgresso_);
    registro_ = new QPlainTextEdit(this);
    registro_->setObjectName(QStringLiteral("MemoRegistro"));
    registro_->setReadOnly(true);
    registro_->setMaximumHeight(110);
    registro_->hide();
    principale->addWidget(registro_);

    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    auto* basso = new QHBoxLayout;
    basso->addStretch(1);
    basso->addWidget(chiudi);
    principale->addLayout(basso);

    connect(crea, &QAction::triggered, this, [this] { ToolButton1Click(); });
    connect(minimo, &QAction::triggered, this, [this] { ToolButton3Click(); });
    connect(salva, &QAction::triggered, this, [this] { ToolButton38Click(); });
    connect(lista, &QAction::triggered, this, [this] { ToolButton2Click(); });
    connect(relazioneMinima_, &QCheckBox::toggled, this, [this](bool minima) {
        if (inCostruzione_)
            return;
        RipristinaAlberoParagrafi(minima);
        RiempiAlbero();
        ImpostazioniModificate = true;
    });
    connect(def, &QAction::triggered, this, [this] {
        ImpostaCombinazioneDefault();
        ImpostazioniModificate = true;
    });
    connect(eliminaComb, &QPushButton::clicked, this, [this] { EliminaCombinazione(); });
    connect(interrompi_, &QPushButton::clicked, this, [] { StopRelazione = true; });
    connect(chiudi, &QPushButton::clicked, this, [this] {
        if (SalvaCombinazioneStampa())
            accept();
    });
    connect(salvaComb, &QPushButton::clicked, this, [this] {
        ImpostazioniModificate = true;
        SalvaCombinazioneStampa();
    });
    connect(combinazioni_, qOverload<int>(&QComboBox::activated), this, [this](int i) { CaricaCombinazione(i); });
    connect(albero_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int) {
        if (inCostruzione_)
            return;
        AlberoParagrafi.ImpostaSelezionato(it->data(0, RuoloHandle).toInt(), it->checkState(0) != Qt::Unchecked);
        // Header and page numbers on the first page only without a title page.
        if (it->data(0, Qt::UserRole).toInt() == 2)
            intestazionePrima_->setChecked(it->checkState(0) == Qt::Unchecked);
        ImpostazioniModificate = true;
    });
    resize(1200, 760);
}

TFImpRel::~TFImpRel()
{
    ElaboraMessaggiRelazione = nullptr;
    MostraStatoRelazione = nullptr;
    ProgressoRelazione = nullptr;
}

void TFImpRel::mostra(const std::string& testo, bool errore)
{
    UltimoMessaggio = testo;
    vantor::dialoghi().Messaggio(testo, errore ? vantor::TTipoMessaggio::Errore : vantor::TTipoMessaggio::Informazione);
}

void TFImpRel::registra(const std::string& testo)
{
    registro_->appendPlainText(qs(testo));
    registro_->show();
}

void TFImpRel::Prepara(const TParametriRelazione& p)
{
    par_ = p;
    if (!p.modello)
        throw vantor::EMovra("Nessun modello aperto");
    ImpostaContestoRelazione(*p.modello, p.sef, p.nomeFileTmp, p.nomeArch);
    ElaboraMessaggiRelazione = [] { QApplication::processEvents(); };
    MostraStatoRelazione = [this](const std::string& t) { stato_->setText(qs(t)); };
    ProgressoRelazione = [this](int v, int m) {
        gauge_->setMaximum(std::max(1, m));
        gauge_->setValue(std::min(v, std::max(1, m)));
    };
    auto& r = ImpostazioniRelazione;
    ImpostazioniDefault(r);
    r.TitoloTestata.Imposta(titoloTestata_->itemText(0).toStdString());
    r.EditorInterno = 1;
    r.IntestazionePrimaPagina = false;
    VarToEdit();
    numCapIni_->setValue(1);
    numPagIni_->setValue(1);
    piani_->clear();
    const auto& d = p.modello->DatiGenModello;
    for (int s = 0; s <= std::max(0, NumPianiUsatiRel); ++s) {
        auto* it = new QListWidgetItem(qs(d.getNomePiano(s).empty() ? (s == 0 ? std::string("Fondazione")
                                                                             : "Piano " + std::to_string(s))
                                                                   : d.getNomePiano(s)),
                                       piani_);
        it->setCheckState(Qt::Checked);
    }
    aggiornaCombinazioni();
    ImpostaCombinazioneDefault();
    // The picture marks and the geotechnical settings of the project, when
    // it has them; a damaged file is named and the defaults stay.
    std::error_code ec;
    try {
        if (fs::exists(NomeFileImpImm(), ec))
            LeggiImpImm(NomeFileImpImm());
        if (fs::exists(NomeFileImpGeo(), ec)) {
            TImpRelGeo g = LeggiImpGeoFile(NomeFileImpGeo());
            if (g.modFile) {
                ImpRelGeo = std::move(g);
                ImpGeoToEdit();
                MostraPianteFondazioni();
            }
        }
    } catch (const vantor::EMovra& e) {
        mostra(e.Messaggio(), true);
    }
    ImpRelGeo.modFile = false;
    const int tipo = static_cast<int>(p.modello->DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento);
    if (tipo == 0)
        riempiCombinazioniStatiLimite();
    // Seismic assessment: the lists are neither shown nor filled.
    avanzate_->setTabVisible(avanzate_->indexOf(paginaComb_), tipo == 0);
    const int analisi = static_cast<int>(p.modello->DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi);
    gruppoFondazioni_->setVisible(analisi != 2 && tipo != 1 && tipo != 2);
    ColoraAlberoImmagini();
    ImpostazioniModificate = false;
}

int TFImpRel::ShowModal(const TParametriRelazione& p)
{
    try {
        Prepara(p);
    } catch (const vantor::EMovra& e) {
        mostra(e.Messaggio(), true);
        return QDialog::Rejected;
    }
    return exec();
}

void TFImpRel::RiempiAlbero()
{
    inCostruzione_ = true;
    // Both trees hold the same nodes in the same order: one handle per id
    // serves both.
    for (QTreeWidget* t : {albero_, alberoImm_}) {
        t->clear();
        std::vector<QTreeWidgetItem*> voci;
        for (const auto& v : AlberoParagrafi.Voci()) {
            QTreeWidgetItem* padre = v.padre > 0 ? voci[static_cast<std::size_t>(v.padre - 1)] : nullptr;
            auto* it = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(t);
            it->setText(0, qs(v.didascalia));
            if (t == albero_) {
                it->setFlags(it->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
                it->setCheckState(0, v.spuntato ? Qt::Checked : Qt::Unchecked);
            }
            it->setData(0, RuoloHandle, static_cast<int>(voci.size()) + 1);
            it->setData(0, Qt::UserRole, v.id);
            voci.push_back(it);
        }
        t->expandAll();
    }
    inCostruzione_ = false;
    ColoraAlberoImmagini();
}

void TFImpRel::SalvaTickAlbero()
{
    for (QTreeWidgetItemIterator it(albero_); *it; ++it)
        AlberoParagrafi.ImpostaSelezionato((*it)->data(0, RuoloHandle).toInt(), (*it)->checkState(0) != Qt::Unchecked);
}

void TFImpRel::EditToVar(bool relUnica, uint8_t indRel)
{
    auto& r = ImpostazioniRelazione;
    r.IntestazioneSuperiore = intestazione_->isChecked();
    r.NumeriPagina = numeriPagina_->isChecked();
    r.Sommario = sommario_->isChecked();
    r.IntestazionePrimaPagina = intestazionePrima_->isChecked();
    r.MargineSuperiore = static_cast<float>(margini_[0]->value());
    r.MargineInferiore = static_cast<float>(margini_[1]->value());
    r.MargineSinistro = static_cast<float>(margini_[2]->value());
    r.MargineDestro = static_cast<float>(margini_[3]->value());
    // A list without a selection leaves its size as it was.
    if (dimCapitolo_->currentIndex() >= 0)
        r.DimCapitolo = static_cast<uint8_t>(DimensioniCarattere[dimCapitolo_->currentIndex()]);
    if (dimParagrafo_->currentIndex() >= 0)
        r.DimParagrafo = static_cast<uint8_t>(DimensioniCarattere[dimParagrafo_->currentIndex()]);
    if (dimTesto_->currentIndex() >= 0)
        r.DimTesto = static_cast<uint8_t>(DimensioniCarattere[dimTesto_->currentIndex()]);
    SceltaCarattereTabelle = cmbCarTabelle_->currentIndex();
    static const char* const titoliParti[] = {"Relazione di calcolo", "TABULATI DI CALCOLO", "Allegati",
                                               "Relazione Geotecnica", "Relazione sulle fondazioni"};
    if (relUnica)
        r.TitoloTestata.Imposta(titoloTestata_->currentText().toStdString().substr(0, 255));
    else if (indRel >= 1 && indRel <= 5)
        r.TitoloTestata.Imposta(titoliParti[indRel - 1]);
    const std::string titolo = r.TitoloTestata.Testo();
    TitoloRelazione = titolo;
    const std::string committente =
        par_.modello ? par_.modello->DatiGenModello.StrutturaDatiGenerali.Intestazione.Committente : std::string();
    r.TestoIntestazione.Imposta(r.IntestazioneSuperiore ? (committente.empty() ? titolo : titolo + " - " + committente)
                                                        : std::string());
    r.TestoPiePagina.Imposta(r.NumeriPagina ? par_.nomeArch : std::string());
    r.ImmagineStruttura = immagineStruttura_->isChecked();
    r.VisioneSolida = visioneSolida_->isChecked();
    bool* esclusioni[7] = {&r.EscludiAste, &r.EscludiPareti, &r.EscludiPlinti, &r.EscludiTamponamenti,
                           &r.EscludiSolai, &r.EscludiBalconi, &r.EscludiPlatee};
    for (int i = 0; i < 7; ++i)
        *esclusioni[i] = escludi_[i]->isChecked();
    if (coloriPer_->currentIndex() >= 0)
        r.ColoriPer = static_cast<uint8_t>(coloriPer_->currentIndex());
    r.NumCombInviluppi = numCombInviluppi_->isChecked();
    // A radio group with nothing ticked leaves its field as it was.
    auto scelta = [](const std::vector<QRadioButton*>& g) {
        for (std::size_t i = 0; i < g.size(); ++i)
            if (g[i]->isChecked())
                return static_cast<int>(i);
        return -1;
    };
    if (scelta(rbSer_) >= 0)
        r.VerificaSer = static_cast<uint8_t>(scelta(rbSer_));
    if (scelta(rbTbs_) >= 0)
        r.VerificaTbs = static_cast<uint8_t>(scelta(rbTbs_));
    r.StampaFattoriPortanza = fattoriPortanza_->isChecked();
    r.RidottaNonSoddisfatta = ridottaNV_->isChecked();
    r.Riservato20141 = 0;
    r.FiltraElementi = filtra_->isChecked();
    r.SoloVerificati = filtra_->isChecked() && rbFiltra_[0]->isChecked();
    r.RelazioneEstesaSolai = rbSolai_[0]->isChecked();
    r.ImmaginiSezPilastri = immSezPilastri_->isChecked();
    if (scelta(rbAcciaio_) >= 0)
        r.VerificaCompletaAcciaio = scelta(rbAcciaio_) == 0;
    if (scelta(rbEditor_) >= 0)
        r.EditorInterno = static_cast<uint8_t>(scelta(rbEditor_));
    r.AnteprimaStampa = anteprimaStampa_->isChecked();
    EditorInternoScelto = r.EditorInterno == 1;
    for (int i = 0; i < piani_->count() && i < NumPianiStampaMax; ++i)
        r.StampaPiano[static_cast<std::size_t>(i)] = piani_->item(i)->checkState() == Qt::Checked ? 1 : 0;
}

void TFImpRel::VarToEdit()
{
    const auto& r = ImpostazioniRelazione;
    intestazione_->setChecked(r.IntestazioneSuperiore);
    numeriPagina_->setChecked(r.NumeriPagina);
    sommario_->setChecked(r.Sommario);
    intestazionePrima_->setChecked(r.IntestazionePrimaPagina);
    margini_[0]->setValue(r.MargineSuperiore);
    margini_[1]->setValue(r.MargineInferiore);
    margini_[2]->setValue(r.MargineSinistro);
    margini_[3]->setValue(r.MargineDestro);
    ImpostaDimensione(dimCapitolo_, r.DimCapitolo);
    ImpostaDimensione(dimParagrafo_, r.DimParagrafo);
    ImpostaDimensione(dimTesto_, r.DimTesto);
    if (SceltaCarattereTabelle < 0)
        ImpostaDimensione(cmbCarTabelle_, 8);
    // A title of the user's own joins the list.
    const QString t = qs(r.TitoloTestata.Testo());
    if (!t.isEmpty()) {
        if (titoloTestata_->findText(t) < 0)
            titoloTestata_->addItem(t);
        titoloTestata_->setCurrentIndex(titoloTestata_->findText(t));
    }
    immagineStruttura_->setChecked(r.ImmagineStruttura);
    visioneSolida_->setChecked(r.VisioneSolida);
    const bool esclusioni[7] = {r.EscludiAste, r.EscludiPareti, r.EscludiPlinti, r.EscludiTamponamenti,
                                r.EscludiSolai, r.EscludiBalconi, r.EscludiPlatee};
    for (int i = 0; i < 7; ++i)
        escludi_[i]->setChecked(esclusioni[i]);
    if (r.ColoriPer <= 3)
        coloriPer_->setCurrentIndex(r.ColoriPer);
    numCombInviluppi_->setChecked(r.NumCombInviluppi);
    if (r.VerificaSer <= 1)
        rbSer_[r.VerificaSer]->setChecked(true);
    if (r.VerificaTbs <= 2)
        rbTbs_[r.VerificaTbs]->setChecked(true);
    fattoriPortanza_->setChecked(r.StampaFattoriPortanza);
    ridottaNV_->setChecked(r.RidottaNonSoddisfatta);
    filtra_->setChecked(r.FiltraElementi);
    rbFiltra_[r.FiltraElementi && !r.SoloVerificati ? 1 : 0]->setChecked(true);
    for (QRadioButton* b : rbFiltra_)
        b->setEnabled(r.FiltraElementi);
    rbSolai_[r.RelazioneEstesaSolai ? 0 : 1]->setChecked(true);
    immSezPilastri_->setChecked(r.ImmaginiSezPilastri);
    rbAcciaio_[r.VerificaCompletaAcciaio ? 0 : 1]->setChecked(true);
    if (r.EditorInterno <= 1)
        rbEditor_[r.EditorInterno]->setChecked(true);
    anteprimaStampa_->setChecked(r.AnteprimaStampa);
}

void TFImpRel::aggiornaCombinazioni()
{
    combinazioni_->clear();
    combinazioni_->addItem(QStringLiteral("- Combinazioni di Stampa -"));
    std::error_code ec;
    if (par_.pathExe.empty() || !fs::is_directory(par_.pathExe, ec))
        return;
    std::vector<std::string> nomi;
    for (const auto& e : fs::directory_iterator(par_.pathExe, ec))
        if (e.path().extension() == ".opz")
            nomi.push_back(e.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    for (const auto& n : nomi)
        combinazioni_->addItem(qs(n));
}

void TFImpRel::CaricaCombinazione(int indice)
{
    std::string nome;
    if (indice > 0) {
        nome = combinazioni_->itemText(indice).toStdString();
        try {
            LeggiCombinazioneStampa(ImpostazioniRelazione, par_.pathExe / nome);
        } catch (const vantor::EMovra&) {
            mostra("Il file \"" + fs::path(nome).stem().string() + ".opz\" non è più un file valido, cancellarlo!", false);
        }
        // Whatever the record holds now is shown, read or not; the box is
        // cleared first so that the tree shows exactly the saved ticks.
        VarToEdit();
        impostaRelazioneMinima(false, false);
        CostruisciAlberoParagrafi();
        RiempiAlbero();
    }
    etichettaComb_->setText(qs("Comb. di stampa: " + nome));
    ImpostazioniModificate = false;
}

void TFImpRel::ImpostaCombinazioneDefault()
{
    if (par_.modello)
        ImpGeoDefault(ImpRelGeo, *par_.modello, PathArchTmpRel);
    else
        ImpRelGeo = {};
    // The geotechnical report has something to plan only with foundations.
    flagAttRelGeo = !ImpRelGeo.sPiano.empty();
    ImpGeoToEdit();
    MostraPianteFondazioni();
    CaricaColonneStratigrafiche();
    // Only the fields the defaults set: the rest of the window (title, storey
    // ticks, exclusions, colours, viewer...) keeps its values.
    EditToVar();
    ImpostazioniDefault(ImpostazioniRelazione);
    for (int i = 0; i < piani_->count() && i < NumPianiStampaMax; ++i)
        ImpostazioniRelazione.StampaPiano[static_cast<std::size_t>(i)] = piani_->item(i)->checkState() == Qt::Checked ? 1 : 0;
    VarToEdit();
    RipristinaAlberoParagrafi(relazioneMinima_->isChecked());
    RiempiAlbero();
    combinazioni_->setCurrentIndex(0);
    etichettaComb_->setText(QStringLiteral("Comb. di stampa di default"));
    ImpostazioniModificate = false;
}

void TFImpRel::EliminaCombinazione()
{
    const int sel = combinazioni_->currentIndex();
    const std::string nome = sel > 0 ? combinazioni_->itemText(sel).toStdString() : std::string();
    std::error_code ec;
    if (nome.empty() || par_.pathExe.empty() || !fs::is_regular_file(par_.pathExe / nome, ec)) {
        mostra("Il file non esiste!", false);
        return;
    }
    if (vantor::dialoghi().Domanda("Eliminare definitivamente \"" + nome + "\"?", true) != vantor::TRisposta::Si)
        return;
    fs::remove(par_.pathExe / nome, ec);
    if (ec) {
        mostra("Impossibile eliminare \"" + nome + "\"", true);
        return;
    }
    combinazioni_->removeItem(sel);
    combinazioni_->setCurrentIndex(0);
    etichettaComb_->setText(QStringLiteral("Comb. di stampa di default"));
    RipristinaAlberoParagrafi(relazioneMinima_->isChecked());
    RiempiAlbero();
}

bool TFImpRel::SalvaCombinazioneStampa()
{
    if (!ImpostazioniModificate || par_.pathExe.empty())
        return true;
    const int sel = combinazioni_->currentIndex();
    auto& dlg = vantor::dialoghi();
    std::string nome;
    if (sel > 0) {
        nome = combinazioni_->itemText(sel).toStdString();
        const auto r = dlg.Domanda("Salvare le modifiche a \"" + nome + "\"?", true);
        if (r == vantor::TRisposta::Annulla)
            return false;
        if (r == vantor::TRisposta::No)
            return true;
    } else {
        const auto r = dlg.Domanda("Vuoi salvare le impostazioni di stampa?", true);
        if (r == vantor::TRisposta::Annulla)
            return false;
        if (r == vantor::TRisposta::No)
            return true;
        const auto n = dlg.InputBox(windowTitle().toStdString(), "Nome del file:", "");
        if (!n || n->empty())
            return true;
        // The name becomes a file in the program folder: no folder parts.
        if (n->find_first_of("/\\") != std::string::npos || *n == "." || *n == "..") {
            mostra("Nome non valido per una combinazione di stampa: \"" + *n + "\"", true);
            return false;
        }
        nome = *n + ".opz";
        if (fs::exists(par_.pathExe / nome)) {
            const auto s = dlg.Domanda("Il file \"" + nome + "\" esiste già! Sovrascriverlo?", true);
            if (s == vantor::TRisposta::Annulla)
                return false;
            if (s == vantor::TRisposta::No)
                return true;
        }
    }
    EditToVar();
    SalvaTickAlbero();
    SalvaSelezioneParagrafi();
    try {
        ScriviCombinazioneStampa(ImpostazioniRelazione, par_.pathExe / nome);
    } catch (const vantor::EMovra& e) {
        mostra(e.Messaggio(), true);
        return false;
    }
    aggiornaCombinazioni();
    combinazioni_->setCurrentIndex(std::max(0, combinazioni_->findText(qs(nome))));
    etichettaComb_->setText(qs("Comb. di stampa: " + nome));
    ImpostazioniModificate = false;
    return true;
}

void TFImpRel::impostaRelazioneMinima(bool minima, bool ricostruisci)
{
    if (relazioneMinima_->isChecked() == minima)
        return;
    inCostruzione_ = true;
    relazioneMinima_->setChecked(minima);
    inCostruzione_ = false;
    if (ricostruisci) {
        RipristinaAlberoParagrafi(minima);
        RiempiAlbero();
    }
    ImpostazioniModificate = true;
}

bool TFImpRel::CreaRelazioneSuFile(const fs::path& file, bool mostraDoc)
{
    // The full report: a minimal selection left ticked gives way to the
    // full tree, every paragraph ticked.
    impostaRelazioneMinima(false, true);
    NomeFileRelazione = file.string();
    NumeroTabella = 0;
    return AvviaCreazioneRelazione(mostraDoc);
}

bool TFImpRel::AvviaCreazioneRelazione(bool mostraDoc, bool lista)
{
    EditToImpGeo();
    SalvaTickAlbero();
    for (int i = 0; i < piani_->count() && i < NumPianiStampaMax; ++i)
        ImpostazioniRelazione.StampaPiano[static_cast<std::size_t>(i)] = piani_->item(i)->checkState() == Qt::Checked ? 1 : 0;
    const fs::path file = NomeFileRelazione;
    // The storey soil-pressure pictures of the foundation report, drawn
    // without a window when asked.
    StampaImmaginiTensioniTerreno = stampaImmagini_->isChecked();
    CreaImmaginiTensioniTerrenoPiani = [] {
        const corlin::TSefInput* sef = DatiSefRelazione();
        if (!DatiCalcoloRel || !DatiInviluppoRel || !sef || PathArchTmpRel.empty())
            return;
        for (int piano : calcrun::PianiConFondazioni(*sef))
            ::SalvaImmaginiPlot3D(*DatiCalcoloRel, DatiInviluppoRel.get(),
                                calcrun::ImmaginiTensioniTerrenoPiano(PathArchTmpRel, piano), "3D", true);
    };
    pannelloImpostazioni_->setEnabled(false);
    pannelloProgresso_->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TEsitoRelazione esito;
    TEsitoListaElaborati esitoLista;
    std::string errore;
    try {
        if (lista) {
            fs::path base = file;
            const std::string nome = base.string();
            const std::string suffisso = SuffissoRelazione;
            if (nome.size() > suffisso.size() && nome.compare(nome.size() - suffisso.size(), suffisso.size(), suffisso) == 0)
                base = nome.substr(0, nome.size() - suffisso.size());
            esitoLista = report::CreaListaElaborati(base, numCapIni_->value(), numPagIni_->value());
            esito = esitoLista.relazione;
        } else {
            esito = report::CreaRelazioneSuFile(file, numCapIni_->value(), numPagIni_->value());
        }
    } catch (const vantor::EMovra& e) {
        errore = e.Messaggio();
    } catch (const std::exception& e) {
        errore = std::string("Errore durante la creazione della relazione: ") + e.what();
    }
    // However the run ended, the window is usable again.
    QApplication::restoreOverrideCursor();
    pannelloProgresso_->hide();
    gauge_->setValue(0);
    gauge_->setMaximum(0);
    pannelloImpostazioni_->setEnabled(true);
    if (!errore.empty()) {
        mostra(errore, true);
        return false;
    }
    // The outcome goes to the log; the skipped paragraphs are also the
    // closing chapter of the document, so nothing stops the road to it.
    registra((esito.interrotto ? "Relazione interrotta: " : "Relazione scritta: ") + file.string());
    if (lista && esitoLista.tabulati.scritto) {
        registra("Tabulati di calcolo scritti: " + esitoLista.tabulati.file.string());
        if (!esitoLista.tabulati.saltati.empty())
            registra(DescriviParagrafiSaltati(esitoLista.tabulati.saltati));
    } else if (lista) {
        registra("Tabulati di calcolo non scritti: relazione interrotta");
    }
    if (!esito.saltati.empty())
        registra(DescriviParagrafiSaltati(esito.saltati) + "\n(elencati anche nel capitolo \"" +
                 TitoloParagrafiNonScritti + "\" in fondo alla relazione)");
    if (esito.interrotto || !mostraDoc || NonMostrare)
        return true;
    VisualizzaRTF(file);
    return true;
}

void TFImpRel::AggiornaProgresso(double x)
{
    vantor::progresso().SetValue(static_cast<int>(std::lround(std::clamp(x, 0.0, 1.0) * 100.0)));
}

void TFImpRel::VisualizzaRTF(const fs::path& NomeFileRtf)
{
    if (EditorInternoScelto) {
        editorRel_ = std::make_unique<TFEditorBrivonMain>();
        editorRel_->mostraSommario = ImpostazioniRelazione.Sommario;
        editorRel_->anteprima = anteprimaStampa_->isChecked();
        // The report is the archive's, not the working file's.
        if (!par_.nomeArch.empty())
            editorRel_->NomeDocumento = par_.nomeArch + fs::path(par_.nomeFileTmp).extension().string();
        if (editorRel_->LoadRTF(NomeFileRtf))
            editorRel_->ShowModal();
        editorRel_->Clear();
    } else {
        QDesktopServices::openUrl(QUrl::fromLocalFile(qs(NomeFileRtf.string())));
    }
}

bool TFImpRel::CreaElaboratoUnico()
{
    EditToVar();
    return CreaRelazioneSuFile(par_.nomeFileTmp + ".Relazione.rtf", true);
}

bool TFImpRel::CreaElaboratoMinimo()
{
    EditToVar();
    // The minimal tree is built when the box was clear; it stays ticked for
    // the run, so the run goes straight to the document.
    impostaRelazioneMinima(true, true);
    NomeFileRelazione = par_.nomeFileTmp + ".Relazione.rtf";
    NumeroTabella = 0;
    return AvviaCreazioneRelazione(true);
}

bool TFImpRel::SalvaElaboratoUnico(const fs::path& file)
{
    fs::path f = file;
    if (f.extension().empty())
        f += ".rtf";
    return CreaRelazioneSuFile(f, false);
}

bool TFImpRel::CreaListaElaborati()
{
    EditToVar();
    // The full report, as "Crea Elaborato Unico" writes it, in two files.
    impostaRelazioneMinima(false, true);
    NomeFileRelazione = par_.nomeFileTmp + SuffissoRelazione;
    NumeroTabella = 0;
    return AvviaCreazioneRelazione(true, true);
}

void TFImpRel::ToolButton2Click() { CreaListaElaborati(); }

void TFImpRel::ToolButton1Click() { CreaElaboratoUnico(); }

void TFImpRel::ToolButton3Click() { CreaElaboratoMinimo(); }

void TFImpRel::ToolButton38Click()
{
    // The settings as the window last transferred them: no EditToVar here.
    const auto f = vantor::dialoghi().ScegliFileDaSalvare("Salva Elaborato Unico", {{"File rtf", {"*.rtf"}}},
                                                          fs::path(par_.nomeArch + ".rtf"));
    if (f)
        SalvaElaboratoUnico(*f);
}

// ---------------------------------------------------------------------------
// Load-combination lists by limit state

QWidget* TFImpRel::creaPaginaCombinazioni()
{
    auto* pagina = new QTabWidget;
    pagina->setObjectName(QStringLiteral("PaginaCombinazioni"));
    std::map<std::string, QVBoxLayout*> sottopagine;
    for (const auto& t : StatiLimiteStampa()) {
        QVBoxLayout*& lay = sottopagine[t.pagina];
        if (!lay) {
            auto* w = new QWidget(pagina);
            lay = new QVBoxLayout(w);
            auto* righe = new QHBoxLayout;
            lay->addLayout(righe);
            pagina->addTab(w, QString::fromUtf8(t.pagina));
        }
        auto* righe = static_cast<QHBoxLayout*>(lay->itemAt(0)->layout());
        auto* gruppo = new QWidget(pagina);
        auto* v = new QVBoxLayout(gruppo);
        v->setContentsMargins(2, 2, 2, 2);
        auto* box = new QCheckBox(QString::fromUtf8(t.didascalia), gruppo);
        box->setObjectName(QString::fromUtf8(t.casella));
        auto* lista = new QListWidget(gruppo);
        lista->setObjectName(QString::fromUtf8(t.lista));
        listeComb_[t.c] = lista;
        auto* bottoni = new QHBoxLayout;
        const char* testi[3] = {"Tutti", "Nessuno", "Inverti"};
        const char* suggerimenti[3] = {"Seleziona tutti", "Deseleziona tutti", "Inverti selezione"};
        for (int b = 0; b < 3; ++b) {
            auto* pb = new QPushButton(QString::fromUtf8(testi[b]), gruppo);
            pb->setObjectName(QString::fromUtf8(t.bottoni[static_cast<std::size_t>(b)]));
            pb->setToolTip(QString::fromUtf8(suggerimenti[b]));
            bottoni->addWidget(pb);
            connect(pb, &QPushButton::clicked, this, [this, c = t.c, b] {
                if (b == 0)
                    SelezionaTutti(c);
                else if (b == 1)
                    DeselezionaTutti(c);
                else
                    InvertiSelezione(c);
                inCostruzione_ = true;
                const auto& set = CombinazioniStampate[static_cast<std::size_t>(c)];
                for (int i = 0; i < listeComb_[c]->count() && i < static_cast<int>(set.size()); ++i)
                    listeComb_[c]->item(i)->setCheckState(set[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
                inCostruzione_ = false;
            });
        }
        connect(box, &QCheckBox::toggled, this,
                [c = t.c](bool on) { StatiLimiteStampati[static_cast<std::size_t>(c)] = on ? 1 : 0; });
        connect(lista, &QListWidget::itemChanged, this, [this, c = t.c, lista](QListWidgetItem* it) {
            if (inCostruzione_)
                return;
            try {
                ImpostaCombinazioneStampata(c, lista->row(it), it->checkState() == Qt::Checked);
            } catch (const vantor::EMovra& e) {
                mostra(e.Messaggio(), true);
            }
        });
        v->addWidget(box);
        v->addWidget(lista, 1);
        v->addLayout(bottoni);
        righe->addWidget(gruppo);
    }
    return pagina;
}

void TFImpRel::riempiCombinazioniStatiLimite()
{
    inCostruzione_ = true;
    for (const auto& t : StatiLimiteStampa()) {
        AttivaStatoLimite(t.c);
        QListWidget* lista = listeComb_[t.c];
        lista->clear();
        if (auto* box = lista->parentWidget()->findChild<QCheckBox*>())
            box->setChecked(true);
        for (const auto& voce : RiempiCombinazioniStatoLimite(*par_.modello, t.c, t.s)) {
            auto* it = new QListWidgetItem(qs(voce), lista);
            it->setCheckState(Qt::Checked);
        }
    }
    inCostruzione_ = false;
}

// ---------------------------------------------------------------------------
// Paragraph pictures

QWidget* TFImpRel::creaPaginaImmagini()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("PaginaImmagini"));
    auto* h = new QHBoxLayout(pagina);
    auto* sinistra = new QVBoxLayout;
    alberoImm_ = new QTreeWidget(pagina);
    alberoImm_->setObjectName(QStringLiteral("TreeViewEx2"));
    alberoImm_->setHeaderLabel(QStringLiteral("PARAGRAFI"));
    sinistra->addWidget(alberoImm_, 1);
    auto* suggerimento = new QLabel(
        QStringLiteral("Per aggiungere le immagini cliccare col tasto destro del mouse sul paragrafo desiderato"), pagina);
    suggerimento->setWordWrap(true);
    sinistra->addWidget(suggerimento);
    struct Legenda {
        const char* testo;
        QColor colore;
    };
    const Legenda legenda[4] = {{"Sottoparagrafi non selezionabili     ", QColor(255, 127, 39)},
                                {"Immagini assegnate     ", QColor(Qt::green)},
                                {"Non selezionabile     ", QColor(Qt::red)},
                                {"Immagini non assegnate", palette().color(QPalette::WindowText)}};
    auto* rigaLeg = new QGridLayout;
    for (int k = 0; k < 4; ++k) {
        auto* q = new QLabel(pagina);
        q->setFixedSize(12, 12);
        q->setStyleSheet(QStringLiteral("background:%1;border:1px solid gray").arg(legenda[k].colore.name()));
        rigaLeg->addWidget(q, k / 2, 2 * (k % 2));
        rigaLeg->addWidget(new QLabel(QString::fromUtf8(legenda[k].testo).trimmed(), pagina), k / 2, 2 * (k % 2) + 1);
    }
    rigaLeg->setColumnStretch(3, 1);
    sinistra->addLayout(rigaLeg);
    h->addLayout(sinistra, 3);

    auto* destra = new QVBoxLayout;
    destra->addWidget(new QLabel(QStringLiteral("LISTA IMMAGINI AGGIUNTE"), pagina));
    listaImm_ = new QListWidget(pagina);
    listaImm_->setObjectName(QStringLiteral("ListBox1"));
    listaImm_->setToolTip(QStringLiteral("Per eliminare un'immagine premere il tasto Canc"));
    listaImm_->installEventFilter(this);
    destra->addWidget(listaImm_, 1);
    anteprimaImm_ = new QLabel(pagina);
    anteprimaImm_->setObjectName(QStringLiteral("Image55"));
    anteprimaImm_->setMinimumSize(160, 160);
    anteprimaImm_->setAlignment(Qt::AlignCenter);
    anteprimaImm_->setFrameShape(QFrame::Box);
    anteprimaImm_->installEventFilter(this);
    destra->addWidget(anteprimaImm_, 2);
    h->addLayout(destra, 2);

    alberoImm_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(alberoImm_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QTreeWidgetItem* it = alberoImm_->itemAt(pos);
        if (!it)
            return;
        alberoImm_->setCurrentItem(it);
        QMenu menu(this);
        QAction* risultati = nullptr;
        QAction* verifiche = nullptr;
        if (par_.ImmaginiDaRisultati)
            risultati = menu.addAction(QStringLiteral("Aggiungi immagini da Risultati (Plot3D)"));
        if (par_.ImmaginiDaVerifiche)
            verifiche = menu.addAction(QStringLiteral("Aggiungi immagini da Risultati Verifiche"));
        QAction* file = menu.addAction(QStringLiteral("Aggiungi immagini da file..."));
        QAction* scelta = menu.exec(alberoImm_->viewport()->mapToGlobal(pos));
        if (scelta && scelta == file)
            AggiungiImmaginiDaFile();
        else if (scelta && (scelta == risultati || scelta == verifiche))
            scelta == verifiche ? AddImmVerClick() : AddImmRisClick();
    });
    connect(alberoImm_, &QTreeWidget::currentItemChanged, this, [this] {
        if (!inCostruzione_)
            MostraImmaginiNodo();
    });
    connect(listaImm_, &QListWidget::currentRowChanged, this, [this](int riga) {
        QTreeWidgetItem* it = alberoImm_->currentItem();
        if (riga < 0 || !it) {
            anteprimaImm_->clear();
            anteprimaImm_->setToolTip(QString());
            anteprimaImm_->unsetCursor();
            return;
        }
        anteprimaImm_->setCursor(Qt::PointingHandCursor);
        const fs::path f = CartellaImmaginiParagrafo(it->data(0, Qt::UserRole).toInt()) / listaImm_->item(riga)->text().toStdString();
        QPixmap px(qs(f.string()));
        anteprimaImm_->setPixmap(px.isNull() ? QPixmap()
                                             : px.scaled(anteprimaImm_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        anteprimaImm_->setToolTip(QStringLiteral("Cliccare per aprire l'immagine nell'editor predefinito"));
    });
    return pagina;
}

void TFImpRel::ColoraAlberoImmagini()
{
    if (!alberoImm_)
        return;
    std::vector<int> marche;
    try {
        marche = report::ColoraAlberoImmagini();
    } catch (const vantor::EMovra& e) {
        mostra(e.Messaggio(), true);
        return;
    }
    std::size_t i = 0;
    for (QTreeWidgetItemIterator it(alberoImm_); *it && i < marche.size(); ++it, ++i) {
        QColor c = palette().color(QPalette::WindowText);
        if (marche[i] == MarcaImmaginiAssegnate)
            c = Qt::darkGreen;
        else if (marche[i] == 11)
            c = QColor(255, 127, 39);
        else if (marche[i] == 13)
            c = Qt::red;
        (*it)->setForeground(0, c);
        QFont f = (*it)->font(0);
        f.setBold(marche[i] == MarcaImmaginiAssegnate);
        (*it)->setFont(0, f);
    }
}

void TFImpRel::MostraImmaginiNodo()
{
    listaImm_->clear();
    anteprimaImm_->clear();
    if (QTreeWidgetItem* it = alberoImm_->currentItem())
        for (const auto& n : ImmaginiParagrafo(it->data(0, Qt::UserRole).toInt()))
            listaImm_->addItem(qs(n));
    if (listaImm_->count() > 0)
        listaImm_->setCurrentRow(0);
    ColoraAlberoImmagini();
}

void TFImpRel::AggiungiImmaginiDaFile()
{
    QTreeWidgetItem* it = alberoImm_->currentItem();
    if (!it)
        return;
    const QStringList scelti = QFileDialog::getOpenFileNames(this, QStringLiteral("Aggiungi immagini"), QString(),
                                                            QStringLiteral("Immagini bitmap (*.bmp)"));
    std::vector<fs::path> file;
    for (const QString& f : scelti)
        file.emplace_back(f.toStdString());
    AggiungiImmaginiParagrafo(it, file);
}

void TFImpRel::AggiungiImmaginiDaRisultati(bool verifiche)
{
    QTreeWidgetItem* it = alberoImm_->currentItem();
    const auto& finestra = verifiche ? par_.ImmaginiDaVerifiche : par_.ImmaginiDaRisultati;
    if (!it || !finestra)
        return;
    const int id = it->data(0, Qt::UserRole).toInt();
    const int nodo = it->data(0, RuoloHandle).toInt() - 1;
    std::string errore;
    const bool visibile = isVisible();
    const std::vector<std::string> primaViste = ImmaginiParagrafo(id);
    hide();
    try {
        const fs::path cartella = CartellaImmaginiParagrafo(id);
        std::error_code ec;
        fs::create_directories(cartella, ec);
        if (ec)
            throw vantor::EErroreIO("Impossibile creare la cartella delle immagini \"" + cartella.string() + "\"");
        // The paragraph shows its mark even when the user saves no view.
        if (nodo >= 0 && nodo < NumStatiImmagini)
            StatoImmaginiParagrafi[static_cast<std::size_t>(nodo)] = MarcaImmaginiAssegnate;
        finestra(cartella);
    } catch (const vantor::EMovra& e) {
        errore = e.Messaggio();
    } catch (const std::exception& e) {
        errore = std::string("Errore nella finestra dei risultati: ") + e.what();
    }
    // The views saved are the pictures the folder did not hold before.
    nomeViste.assign(1, std::string());
    for (const auto& n : ImmaginiParagrafo(id))
        if (std::find(primaViste.begin(), primaViste.end(), n) == primaViste.end())
            nomeViste.push_back(n);
    numViste = static_cast<int>(nomeViste.size()) - 1;
    if (visibile)
        show();
    alberoImm_->setCurrentItem(it);
    MostraImmaginiNodo();
    if (!errore.empty())
        mostra(errore, true);
}

void TFImpRel::AggiungiImmaginiParagrafo(QTreeWidgetItem* it, const std::vector<fs::path>& file)
{
    if (!it || file.empty())
        return;
    alberoImm_->setCurrentItem(it);
    const int id = it->data(0, Qt::UserRole).toInt();
    const int nodo = it->data(0, RuoloHandle).toInt() - 1;
    try {
        for (const auto& f : file)
            AggiungiImmagineParagrafo(id, f);
    } catch (const vantor::EMovra& e) {
        mostra(e.Messaggio(), true);
    }
    if (nodo >= 0 && nodo < NumStatiImmagini)
        StatoImmaginiParagrafi[static_cast<std::size_t>(nodo)] = MarcaImmaginiAssegnate;
    MostraImmaginiNodo();
}

void TFImpRel::EliminaImmagineSelezionata()
{
    QTreeWidgetItem* it = alberoImm_->currentItem();
    const int riga = listaImm_->currentRow();
    if (!it || riga < 0)
        return;
    try {
        EliminaImmagineParagrafo(it->data(0, Qt::UserRole).toInt(), listaImm_->item(riga)->text().toStdString());
    } catch (const vantor::EMovra& e) {
        mostra(e.Messaggio(), true);
        return;
    }
    delete listaImm_->takeItem(riga);
    if (listaImm_->count() > 0)
        listaImm_->setCurrentRow(0);
    else
        anteprimaImm_->clear();
}

bool TFImpRel::eventFilter(QObject* o, QEvent* e)
{
    if (o == listaImm_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        EliminaImmagineSelezionata();
        return true;
    }
    // A click on a preview opens the picture in the system's picture
    // editor; the preview shows the file again when the editor is started.
    if ((o == anteprimaImm_ || o == anteprimaPianta_) && e->type() == QEvent::MouseButtonPress) {
        fs::path f;
        if (o == anteprimaImm_ && alberoImm_->currentItem() && listaImm_->currentRow() >= 0)
            f = CartellaImmaginiParagrafo(alberoImm_->currentItem()->data(0, Qt::UserRole).toInt()) /
                listaImm_->currentItem()->text().toStdString();
        else if (o == anteprimaPianta_ && etichettaPianta_->text() != QStringLiteral("..."))
            f = fs::path(PathArchTmpRel) / etichettaPianta_->text().toStdString();
        std::error_code ec;
        if (!f.empty() && fs::is_regular_file(f, ec) && QDesktopServices::openUrl(QUrl::fromLocalFile(qs(f.string())))) {
            if (o == anteprimaPianta_)
                ImpRelGeo.modFile = true;
            QPixmap px(qs(f.string()));
            auto* l = static_cast<QLabel*>(o);
            if (!px.isNull())
                l->setPixmap(px.scaled(l->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------------------
// Geotechnical report settings

QWidget* TFImpRel::creaPaginaGeotecnica()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("PaginaGeotecnica"));
    auto* v = new QVBoxLayout(pagina);
    auto* rigaGeo = new QHBoxLayout;
    rigaGeo->addWidget(new QLabel(QStringLiteral("  Relazione geologica a firma  del Dott. Geologo:"), pagina));
    nomeGeo_ = new QLineEdit(pagina);
    nomeGeo_->setObjectName(QStringLiteral("Edit1"));
    nomeGeo_->setMaxLength(255);
    rigaGeo->addWidget(nomeGeo_, 1);
    v->addLayout(rigaGeo);
    auto* piante = new QHBoxLayout;
    auto* colPiante = new QVBoxLayout;
    colPiante->addWidget(new QLabel(QStringLiteral("  Piante fondazioni"), pagina));
    piante_ = new QListWidget(pagina);
    piante_->setObjectName(QStringLiteral("NxPageControl2"));
    piante_->setMaximumWidth(180);
    colPiante->addWidget(piante_, 1);
    piante->addLayout(colPiante);
    anteprimaPianta_ = new QLabel(pagina);
    anteprimaPianta_->setObjectName(QStringLiteral("img_Geo1"));
    anteprimaPianta_->setMinimumSize(160, 160);
    anteprimaPianta_->setAlignment(Qt::AlignCenter);
    anteprimaPianta_->setFrameShape(QFrame::Box);
    auto* colImm = new QVBoxLayout;
    colImm->addWidget(anteprimaPianta_, 1);
    anteprimaPianta_->setToolTip(QStringLiteral("Apri l'immagine per modificarla"));
    anteprimaPianta_->setCursor(Qt::PointingHandCursor);
    anteprimaPianta_->installEventFilter(this);
    etichettaPianta_ = new QLabel(QStringLiteral("..."), pagina);
    etichettaPianta_->setObjectName(QStringLiteral("stxt_Imm1"));
    colImm->addWidget(etichettaPianta_);
    auto* bottoni = new QHBoxLayout;
    auto* allega = new QPushButton(QStringLiteral("Allega Immagine"), pagina);
    allega->setObjectName(QStringLiteral("sb_AddImm"));
    auto* allegaDxf = new QPushButton(QStringLiteral("Allega Immagine da DXF"), pagina);
    allegaDxf->setObjectName(QStringLiteral("sb_AddImmDXF"));
    auto* elimina = new QPushButton(QStringLiteral("Elimina Immagine"), pagina);
    elimina->setObjectName(QStringLiteral("sb_DelImm"));
    bottoni->addWidget(allega);
    bottoni->addWidget(allegaDxf);
    bottoni->addWidget(elimina);
    bottoni->addWidget(new QLabel(QStringLiteral("dimensione max 725 x 725"), pagina));
    bottoni->addStretch(1);
    colImm->addLayout(bottoni);
    piante->addLayout(colImm, 1);
    v->addLayout(piante, 2);
    connect(allega, &QPushButton::clicked, this, [this] {
        const int r = piante_->currentRow();
        if (r < 0)
            return;
        const auto f = vantor::dialoghi().ScegliFileDaAprire(
            "Allega Immagine", {{"Immagini bitmap (*.bmp)", {"*.bmp"}}},
            par_.pathExe.empty() ? fs::path() : par_.pathExe / "Archivi");
        if (f)
            AllegaImmaginePianta(r, *f);
    });
    connect(allegaDxf, &QPushButton::clicked, this, [this] {
        const int r = piante_->currentRow();
        if (r < 0)
            return;
        const auto f = vantor::dialoghi().ScegliFileDaAprire(
            "Allega Immagine da DXF", {{"DXF versione 14 (*.dxf)", {"*.dxf"}}},
            par_.pathExe.empty() ? fs::path() : par_.pathExe / "Archivi");
        if (f)
            AllegaImmaginePiantaDaDxf(r, *f);
    });
    connect(elimina, &QPushButton::clicked, this, [this] {
        if (piante_->currentRow() >= 0)
            EliminaImmaginePianta(piante_->currentRow());
    });
    const char* titoli[5] = {"  Descrizione dell'opera e degli interventi:", "  Problemi geotecnici e scelte tipologiche:",
                             " Descrizione del programma delle indagini e delle prove geotecniche.",
                             "  Scelta del tipo di fondazioni:",
                             "  Ipotesi assunte ed analisi dei risultati nei riguardi del complesso terreno-opera di  fondazione:"};
    auto* testi = new QTabWidget(pagina);
    const char* schede[5] = {"Descrizione generale", "Problemi geotecnici", "Indagini", "Scelta fondazioni", "Ipotesi assunte"};
    for (int i = 0; i < 5; ++i) {
        auto* w = new QWidget(testi);
        auto* l = new QVBoxLayout(w);
        l->addWidget(new QLabel(QString::fromUtf8(titoli[i]), w));
        testiGeo_[i] = new QPlainTextEdit(w);
        testiGeo_[i]->setObjectName(QStringLiteral("RichEdit%1").arg(i + 1));
        l->addWidget(testiGeo_[i], 1);
        auto* def = new QPushButton(QStringLiteral("Valori default per la pagina corrente"), w);
        l->addWidget(def, 0, Qt::AlignRight);
        connect(def, &QPushButton::clicked, this, [this, i] { riempiTestiGeoDefault(i); });
        connect(testiGeo_[i], &QPlainTextEdit::textChanged, this, [this] {
            if (!inCostruzione_)
                ImpRelGeo.modFile = true;
        });
        testi->addTab(w, QString::fromUtf8(schede[i]));
    }
    // The soil columns of the model as the geotechnical report draws them.
    auto* strati = new QWidget(testi);
    auto* ls = new QVBoxLayout(strati);
    auto* rigaStrati = new QHBoxLayout;
    rigaStrati->addWidget(new QLabel(QStringLiteral("  Colonna stratigrafica:"), strati));
    colonneStrati_ = new QComboBox(strati);
    colonneStrati_->setObjectName(QStringLiteral("ColonneStratigrafiche"));
    rigaStrati->addWidget(colonneStrati_, 1);
    ls->addLayout(rigaStrati);
    auto* scorri = new QScrollArea(strati);
    immagineStrati_ = new QLabel(scorri);
    immagineStrati_->setAlignment(Qt::AlignCenter);
    scorri->setWidget(immagineStrati_);
    scorri->setWidgetResizable(true);
    ls->addWidget(scorri, 1);
    testi->addTab(strati, QStringLiteral("Colonne stratigrafiche"));
    connect(colonneStrati_, &QComboBox::currentIndexChanged, this, [this](int k) { MostraColonnaStratigrafica(k + 1); });
    v->addWidget(testi, 3);
    connect(nomeGeo_, &QLineEdit::textEdited, this, [] { ImpRelGeo.modFile = true; });
    connect(piante_, &QListWidget::currentRowChanged, this, [this](int r) { mostraPianta(r); });
    return pagina;
}

void TFImpRel::CaricaColonneStratigrafiche()
{
    if (!colonneStrati_)
        return;
    colonneStrati_->blockSignals(true);
    colonneStrati_->clear();
    if (par_.modello)
        for (const auto& n : par_.modello->ColonneStratigrafiche->caricaListaNomiColonne())
            colonneStrati_->addItem(qs(n));
    colonneStrati_->blockSignals(false);
    immagineStrati_->clear();
    immagineStrati_->setText(colonneStrati_->count() ? QString() : QStringLiteral("Nessuna colonna stratigrafica nel modello"));
    if (colonneStrati_->count() > 0) {
        colonneStrati_->setCurrentIndex(0);
        MostraColonnaStratigrafica(1);
    }
}

void TFImpRel::MostraColonnaStratigrafica(int k)
{
    if (!par_.modello || k < 1 || k > colonneStrati_->count())
        return;
    try {
        const auto png = report::DisegnoStratigrafia(*par_.modello, k).Png();
        QImage img;
        img.loadFromData(png.data(), static_cast<int>(png.size()), "PNG");
        immagineStrati_->setPixmap(QPixmap::fromImage(img));
    } catch (const vantor::EMovra& e) {
        immagineStrati_->setText(qs(e.Messaggio()));
    }
}

void TFImpRel::mostraPianta(int r)
{
    anteprimaPianta_->clear();
    etichettaPianta_->setText(QStringLiteral("..."));
    if (r < 0 || r >= static_cast<int>(ImpRelGeo.sPiano.size()) || ImpRelGeo.sPiano[static_cast<std::size_t>(r)].empty())
        return;
    const std::string nome = ImpRelGeo.sPiano[static_cast<std::size_t>(r)] + ".bmp";
    const fs::path f = fs::path(PathArchTmpRel) / nome;
    QPixmap px(qs(f.string()));
    etichettaPianta_->setText(qs(nome));
    if (!px.isNull())
        anteprimaPianta_->setPixmap(px.scaled(anteprimaPianta_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool TFImpRel::AllegaImmaginePianta(int slot, const fs::path& bitmap)
{
    vantor::TBitmap mostrata;
    report::TEsitoPianta esito;
    try {
        esito = report::AllegaImmaginePianta(slot, bitmap, [] {
            return vantor::dialoghi().Domanda(report::DomandaAdattaPianta, false) == vantor::TRisposta::Si;
        }, mostrata);
    } catch (const vantor::EMovra& e) {
        mostra(e.Messaggio(), true);
        return false;
    }
    if (esito == report::TEsitoPianta::Rifiutata) {
        // The slot shows no picture; its label keeps what it said.
        anteprimaPianta_->clear();
        return false;
    }
    const QString etichetta = qs(report::ImpRelGeo.sPiano[static_cast<std::size_t>(slot)] + ".bmp");
    if (piante_->currentRow() == slot) {
        mostraPianta(slot);
        etichettaPianta_->setText(etichetta);
    }
    return true;
}

bool TFImpRel::AllegaImmaginePiantaDaDxf(int slot, const fs::path& dxf)
{
    if (slot < 0 || slot >= static_cast<int>(ImpRelGeo.sPiano.size()))
        return false;
    // A window of its own for each picture, kept by the settings window.
    DxfReader = new TFDxfReader(this);
    if (!DxfReader->ApriDxf(dxf))
        return false;
    if (!NonMostrare && DxfReader->exec() != QDialog::Accepted)
        return false;
    const fs::path bmp = fs::path(PathArchTmpRel) / (dxf.stem().string() + ".bmp");
    if (!DxfReader->SalvaImmagine(bmp))
        return false;
    DxfReader->hide();
    return AllegaImmaginePianta(slot, bmp);
}

void TFImpRel::EliminaImmaginePianta(int slot)
{
    try {
        report::EliminaImmaginePianta(slot);
    } catch (const vantor::EMovra& e) {
        mostra(e.Messaggio(), true);
        return;
    }
    if (piante_->currentRow() == slot) {
        anteprimaPianta_->clear();
        etichettaPianta_->setText(QStringLiteral("..."));
    }
}

void TFImpRel::riempiTestiGeoDefault(int i)
{
    if (!par_.modello)
        return;
    std::vector<std::string> righe;
    switch (i) {
    case 0: ScriviPremessaGeotecnica(*par_.modello, righe); break;
    case 1: ScriviCaratterizzazioneGeotecnica(*par_.modello, righe); break;
    case 2: ScriviCampagnaIndagini(*par_.modello, righe); break;
    case 3: ScriviSceltaTipologieFondazione(*par_.modello, righe); break;
    default: ScriviIpotesiAnalisiGeotecnica(*par_.modello, righe); break;
    }
    QStringList l;
    for (const auto& r : righe)
        l << qs(r);
    testiGeo_[i]->setPlainText(l.join(QLatin1Char('\n')));
    ImpRelGeo.modFile = true;
}

void TFImpRel::EditToImpGeo()
{
    ImpRelGeo.nomeGeo = nomeGeo_->text().toStdString();
    std::vector<std::string>* campi[5] = {&ImpRelGeo.descrOpera, &ImpRelGeo.problGeo, &ImpRelGeo.descrProgGeo,
                                          &ImpRelGeo.sceltaTipFond, &ImpRelGeo.ipot_Assunte};
    for (int i = 0; i < 5; ++i)
        *campi[i] = RigheImpGeo(testiGeo_[i]->toPlainText().toStdString());
}

void TFImpRel::ImpGeoToEdit()
{
    inCostruzione_ = true;
    nomeGeo_->setText(qs(ImpRelGeo.nomeGeo));
    const std::vector<std::string>* campi[5] = {&ImpRelGeo.descrOpera, &ImpRelGeo.problGeo, &ImpRelGeo.descrProgGeo,
                                                &ImpRelGeo.sceltaTipFond, &ImpRelGeo.ipot_Assunte};
    for (int i = 0; i < 5; ++i)
        testiGeo_[i]->setPlainText(qs(TestoImpGeo(*campi[i])));
    inCostruzione_ = false;
}

void TFImpRel::MostraPianteFondazioni()
{
    piante_->clear();
    anteprimaPianta_->clear();
    for (const auto& n : ImpRelGeo.nomePiano)
        piante_->addItem(qs(n));
    piante_->setVisible(!ImpRelGeo.nomePiano.empty());
    if (piante_->count() > 0)
        piante_->setCurrentRow(0);
}

void TFImpRel::SalvaFileLavoro()
{
    if (PathArchTmpRel.empty())
        return;
    try {
        ScriviImpImm(NomeFileImpImm());
        EditToImpGeo();
        ScriviImpGeo(NomeFileImpGeo());
    } catch (const vantor::EMovra& e) {
        mostra(e.Messaggio(), true);
    }
    // The plan pictures are made again at every opening.
    std::error_code ec;
    for (const auto& s : ImpRelGeo.sPiano)
        fs::remove(fs::path(PathArchTmpRel) / (s + ".bmp"), ec);
}

void TFImpRel::done(int r)
{
    SalvaFileLavoro();
    QDialog::done(r);
}
