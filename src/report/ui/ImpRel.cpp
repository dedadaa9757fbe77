#include "report/ui/ImpRel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "report/ImpRel.h"
#include "report/URelazioneProcedureComuni.h"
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
    const auto* it = std::find(std::begin(DimensioniCarattere), std::end(DimensioniCarattere), punti);
    c->setCurrentIndex(it == std::end(DimensioniCarattere) ? 2 : static_cast<int>(it - std::begin(DimensioniCarattere)));
}

} // namespace

TFImpRel::TFImpRel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FImpRel"));
    setWindowTitle(QStringLiteral("Impostazioni Relazione di Calcolo"));
    auto* principale = new QVBoxLayout(this);

    auto* barra = new QToolBar(this);
    auto* crea = barra->addAction(QStringLiteral("Crea Elaborato Unico"));
    crea->setObjectName(QStringLiteral("ToolButton1"));
    auto* salva = barra->addAction(QStringLiteral("Salva Elaborato Unico"));
    salva->setObjectName(QStringLiteral("ToolButton38"));
    salva->setToolTip(QStringLiteral("Salva la Relazione in una cartella senza aprirla (per utenti con Word Starter)"));
    barra->addSeparator();
    auto* def = barra->addAction(QStringLiteral("Valori di default"));
    principale->addWidget(barra);

    pannelloImpostazioni_ = new QWidget(this);
    pannelloImpostazioni_->setObjectName(QStringLiteral("Panel1"));
    auto* riga = new QHBoxLayout(pannelloImpostazioni_);
    riga->setContentsMargins(0, 0, 0, 0);
    auto* schede = new QTabWidget(pannelloImpostazioni_);

    // Page settings.
    auto* pagina = new QWidget(schede);
    auto* form = new QFormLayout(pagina);
    combinazioni_ = new QComboBox(pagina);
    etichettaComb_ = new QLabel(QStringLiteral("Comb. di stampa:"), pagina);
    auto* salvaComb = new QPushButton(QStringLiteral("Salva Combinazione"), pagina);
    auto* rigaComb = new QHBoxLayout;
    rigaComb->addWidget(combinazioni_, 1);
    rigaComb->addWidget(salvaComb);
    form->addRow(etichettaComb_, rigaComb);
    titoloTestata_ = new QComboBox(pagina);
    titoloTestata_->setEditable(true);
    titoloTestata_->addItems({QStringLiteral("RELAZIONE DI CALCOLO"), QStringLiteral("TABULATI DI CALCOLO"),
                              QStringLiteral("RELAZIONE DI CALCOLO E TABULATI")});
    form->addRow(QStringLiteral("Titolo testata"), titoloTestata_);
    intestazione_ = new QCheckBox(QStringLiteral("Intestazione superiore"), pagina);
    numeriPagina_ = new QCheckBox(QStringLiteral("Numeri di pagina"), pagina);
    intestazionePrima_ = new QCheckBox(QStringLiteral("Intestazione anche sulla prima pagina"), pagina);
    sommario_ = new QCheckBox(QStringLiteral("Sommario"), pagina);
    for (QCheckBox* c : {intestazione_, numeriPagina_, intestazionePrima_, sommario_})
        form->addRow(c);
    const char* nomiMargini[4] = {"Margine superiore [cm]", "Margine inferiore [cm]", "Margine sinistro [cm]",
                                  "Margine destro [cm]"};
    for (int i = 0; i < 4; ++i) {
        margini_[i] = new QDoubleSpinBox(pagina);
        margini_[i]->setRange(0, 10);
        margini_[i]->setDecimals(1);
        margini_[i]->setSingleStep(0.5);
        form->addRow(QString::fromUtf8(nomiMargini[i]), margini_[i]);
    }
    dimCapitolo_ = ComboDimensioni(pagina);
    dimParagrafo_ = ComboDimensioni(pagina);
    dimTesto_ = ComboDimensioni(pagina);
    cmbCarTabelle_ = ComboDimensioni(pagina);
    cmbCarTabelle_->setObjectName(QStringLiteral("cmb_CarTabelle"));
    form->addRow(QStringLiteral("Dim. carattere Capitoli"), dimCapitolo_);
    form->addRow(QStringLiteral("Dim. carattere Paragrafi"), dimParagrafo_);
    form->addRow(QStringLiteral("Dim. carattere Testo"), dimTesto_);
    form->addRow(QStringLiteral("Dim. carattere Tabelle"), cmbCarTabelle_);
    numCapIni_ = new QSpinBox(pagina);
    numCapIni_->setRange(1, 999);
    numPagIni_ = new QSpinBox(pagina);
    numPagIni_->setRange(1, 9999);
    form->addRow(QStringLiteral("Numero capitolo iniziale"), numCapIni_);
    form->addRow(QStringLiteral("Numero pagina iniziale"), numPagIni_);
    viewer_ = new QComboBox(pagina);
    viewer_->addItems({QStringLiteral("Editor di sistema (RTF)"), QStringLiteral("Editor interno")});
    form->addRow(QStringLiteral("Visualizza con"), viewer_);
    schede->addTab(pagina, QStringLiteral("Impostazioni"));

    // Storeys.
    piani_ = new QListWidget(schede);
    piani_->setObjectName(QStringLiteral("ChListPiani"));
    schede->addTab(piani_, QStringLiteral("Piani da stampare"));
    riga->addWidget(schede, 2);

    // Chapter tree.
    auto* gruppo = new QGroupBox(QStringLiteral("Gestione Paragrafi Relazione"), pannelloImpostazioni_);
    auto* vg = new QVBoxLayout(gruppo);
    albero_ = new QTreeWidget(gruppo);
    albero_->setObjectName(QStringLiteral("TreeViewEx1"));
    albero_->setHeaderLabel(QStringLiteral("SELEZIONARE I PARAGRAFI DA STAMPARE"));
    vg->addWidget(albero_);
    riga->addWidget(gruppo, 3);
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

    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    auto* basso = new QHBoxLayout;
    basso->addStretch(1);
    basso->addWidget(chiudi);
    principale->addLayout(basso);

    connect(crea, &QAction::triggered, this, [this] { CreaElaboratoUnico(); });
    connect(salva, &QAction::triggered, this, [this] {
        const auto f = vantor::dialoghi().ScegliFileDaSalvare("Salva Elaborato Unico", {{"File rtf", {"*.rtf"}}},
                                                              fs::path(par_.nomeArch + ".rtf"));
        if (f)
            SalvaElaboratoUnico(*f);
    });
    connect(def, &QAction::triggered, this, [this] {
        ImpostazioniDefault(ImpostazioniRelazione);
        VarToEdit();
        RipristinaAlberoParagrafi();
        RiempiAlbero();
        ImpostazioniModificate = true;
    });
    connect(interrompi_, &QPushButton::clicked, this, [] { StopRelazione = true; });
    connect(chiudi, &QPushButton::clicked, this, [this] {
        if (SalvaCombinazioneStampa())
            accept();
    });
    connect(salvaComb, &QPushButton::clicked, this, [this] {
        ImpostazioniModificate = true;
        SalvaCombinazioneStampa();
    });
    connect(combinazioni_, qOverload<int>(&QComboBox::activated), this, [this](int i) { caricaCombinazione(i); });
    connect(albero_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int) {
        if (inCostruzione_)
            return;
        AlberoParagrafi.ImpostaSelezionato(it->data(0, RuoloHandle).toInt(), it->checkState(0) != Qt::Unchecked);
        ImpostazioniModificate = true;
    });
    resize(1000, 700);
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
    r.TitoloTestata.Imposta("RELAZIONE DI CALCOLO");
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
    RipristinaAlberoParagrafi();
    RiempiAlbero();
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
    albero_->clear();
    std::vector<QTreeWidgetItem*> voci;
    for (const auto& v : AlberoParagrafi.Voci()) {
        QTreeWidgetItem* padre = v.padre > 0 ? voci[static_cast<std::size_t>(v.padre - 1)] : nullptr;
        auto* it = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(albero_);
        it->setText(0, qs(v.didascalia));
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        it->setData(0, RuoloHandle, static_cast<int>(voci.size()) + 1);
        it->setData(0, Qt::UserRole, v.id);
        it->setCheckState(0, v.spuntato ? Qt::Checked : Qt::Unchecked);
        voci.push_back(it);
    }
    albero_->expandAll();
    inCostruzione_ = false;
}

void TFImpRel::SalvaTickAlbero()
{
    for (QTreeWidgetItemIterator it(albero_); *it; ++it)
        AlberoParagrafi.ImpostaSelezionato((*it)->data(0, RuoloHandle).toInt(), (*it)->checkState(0) != Qt::Unchecked);
}

void TFImpRel::EditToVar()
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
    r.DimCapitolo = static_cast<uint8_t>(DimensioniCarattere[std::max(0, dimCapitolo_->currentIndex())]);
    r.DimParagrafo = static_cast<uint8_t>(DimensioniCarattere[std::max(0, dimParagrafo_->currentIndex())]);
    r.DimTesto = static_cast<uint8_t>(DimensioniCarattere[std::max(0, dimTesto_->currentIndex())]);
    SceltaCarattereTabelle = cmbCarTabelle_->currentIndex();
    const std::string titolo = titoloTestata_->currentText().toStdString();
    r.TitoloTestata.Imposta(titolo);
    TitoloRelazione = titolo;
    const std::string committente =
        par_.modello ? par_.modello->DatiGenModello.StrutturaDatiGenerali.Intestazione.Committente : std::string();
    r.TestoIntestazione.Imposta(r.IntestazioneSuperiore ? (committente.empty() ? titolo : titolo + " - " + committente)
                                                        : std::string());
    r.TestoPiePagina.Imposta(r.NumeriPagina ? par_.nomeArch : std::string());
    r.EditorInterno = static_cast<uint8_t>(viewer_->currentIndex() == 1 ? 1 : 0);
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
    const QString t = qs(r.TitoloTestata.Testo());
    if (!t.isEmpty())
        titoloTestata_->setCurrentText(t);
    viewer_->setCurrentIndex(r.EditorInterno == 1 ? 1 : 0);
}

void TFImpRel::aggiornaCombinazioni()
{
    combinazioni_->clear();
    combinazioni_->addItem(QStringLiteral("Combinazioni di stampa"));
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

void TFImpRel::caricaCombinazione(int indice)
{
    if (indice <= 0)
        return;
    const std::string nome = combinazioni_->itemText(indice).toStdString();
    try {
        LeggiCombinazioneStampa(ImpostazioniRelazione, par_.pathExe / nome);
    } catch (const vantor::EMovra& e) {
        mostra(e.Messaggio(), true);
        return;
    }
    VarToEdit();
    CostruisciAlberoParagrafi();
    RiempiAlbero();
    etichettaComb_->setText(qs("Comb. di stampa:" + nome));
    ImpostazioniModificate = false;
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

bool TFImpRel::creaRelazioneSuFile(const fs::path& file, bool mostraDoc)
{
    SalvaTickAlbero();
    for (int i = 0; i < piani_->count() && i < NumPianiStampaMax; ++i)
        ImpostazioniRelazione.StampaPiano[static_cast<std::size_t>(i)] = piani_->item(i)->checkState() == Qt::Checked ? 1 : 0;
    NomeFileRelazione = file.string();
    pannelloImpostazioni_->setEnabled(false);
    pannelloProgresso_->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TEsitoRelazione esito;
    std::string errore;
    try {
        esito = CreaRelazioneSuFile(file, numCapIni_->value(), numPagIni_->value());
    } catch (const vantor::EMovra& e) {
        errore = e.Messaggio();
    } catch (const std::exception& e) {
        errore = std::string("Errore durante la creazione della relazione: ") + e.what();
    }
    QApplication::restoreOverrideCursor();
    pannelloProgresso_->hide();
    gauge_->setValue(0);
    pannelloImpostazioni_->setEnabled(true);
    if (!errore.empty()) {
        mostra(errore, true);
        return false;
    }
    if (!esito.saltati.empty())
        mostra(DescriviParagrafiSaltati(esito.saltati), false);
    if (esito.interrotto || !mostraDoc || NonMostrare)
        return true;
    if (EditorInternoScelto) {
        editorRel_ = std::make_unique<TFEditorBrivonMain>();
        editorRel_->mostraSommario = ImpostazioniRelazione.Sommario;
        if (editorRel_->LoadRTF(file))
            editorRel_->ShowModal();
        editorRel_->Clear();
    } else {
        QDesktopServices::openUrl(QUrl::fromLocalFile(qs(file.string())));
    }
    return true;
}

bool TFImpRel::CreaElaboratoUnico()
{
    EditToVar();
    return creaRelazioneSuFile(par_.nomeFileTmp + ".Relazione.rtf", true);
}

bool TFImpRel::SalvaElaboratoUnico(const fs::path& file)
{
    fs::path f = file;
    if (f.extension().empty())
        f += ".rtf";
    return creaRelazioneSuFile(f, false);
}
