/*
 * Runs the window where the steel joints of a building are designed, looked at, deleted and
 * documented, all on the joint model dati_ that the caller passes by reference. A click on a
 * node's row runs the tool picked on the toolbar, through SelezionaNodo; the commands that change
 * the model then call Riempi, which lists nodes and groups afresh from it. Two maps belong to the
 * window alone: esiti_ holds the last messages of each node, scelte_ the kinds picked by hand for
 * its sides. FlagModifiche tells that there is something to save, and done asks about it before
 * the window closes.
 */
#include "modules/udf/ui/UDF_MainForm.h"

#include "modules/udf/ui/UDF_FormSceltaRtf.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <system_error>

#include "modules/udf/UDF_DefUnioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/quantities/UContabilita.h"
#include "modules/udf/UDF_DisegnaUnioni.h"
#include "modules/udf/UDF_DistintaAste.h"
#include "modules/udf/UDF_SimboliUnioni.h"
#include "modules/udf/UDF_UnioniLegnoModello.h"
#include "platform/corlin/ui/Plot3d.h"
#include "modules/udf/UDF_Elaborazione.h"
#include "modules/udf/UDF_FileUnioni.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

namespace udf {

namespace fs = std::filesystem;

namespace {

QString QTesto(const std::string& s) { return QString::fromStdString(s); }

// Fixed notation with the decimals asked for: 350.04 with 1 gives "350.0". The buffer holds 47
// characters and snprintf cuts a longer text instead of overrunning it.
std::string CifreMf(double v, int decimali)
{
    char b[48];
    std::snprintf(b, sizeof b, "%.*f", decimali, v);
    return b;
}

// A message of the designs under its node: "Nodo 7: ..." as "...", "Nodo
// 7, lato Dietro: ..." as "lato Dietro: ..."; 0 for a message of no node.
int NodoDelMessaggio(const std::string& m, std::string& resto)
{
    resto = m;
    if (m.rfind("Nodo ", 0) != 0)
        return 0;
    // The number's length is taken from its value printed again, so it must be written without
    // leading zeros or extra spaces. "Nodo 12, lato Dietro: x" gives 12, skips 5 + 2 characters to
    // ", lato Dietro: x" and then drops the first two.
    const int n = std::atoi(m.c_str() + 5);
    resto = m.substr(5 + std::to_string(n).size());
    if (resto.rfind(": ", 0) == 0 || resto.rfind(", ", 0) == 0)
        resto.erase(0, 2);
    return n;
}

// The separator is added once some text has been gathered, so empty strings at the start leave
// none: "", "a", "b" with ", " gives "a, b".
std::string UnisciTesti(const std::vector<std::string>& v, const char* sep)
{
    std::string s;
    for (const auto& x : v)
        s += (s.empty() ? "" : sep) + x;
    return s;
}

// A node admitting timber kinds only: no steel joint is possible there.
constexpr const char* kSoloLegno = "nessuna unione in acciaio possibile al nodo: le unioni in legno si progettano da "
                                   "\"Unioni di forza (legno e tubolari)\"";

} // namespace

// Keeps a reference to d, which must outlive the window. The widgets are built first, then the
// kept joints are loaded and Riempi fills the tables, so Riempi finds both its widgets and the
// joints as they were left.
TUDFMainForm::TUDFMainForm(TUdf_Dati& d, QWidget* parent) : QDialog(parent), dati_(d)
{
    setWindowTitle(QStringLiteral("Movra - Unioni di Forza"));
    InstallaProgettisti(dati_);
    auto* radice = new QVBoxLayout(this);
    radice->setContentsMargins(4, 4, 4, 4);

    menu_ = new QMenuBar;
    radice->setMenuBar(menu_);
    const auto voce = [this](QMenu* m, const char* nome, const char* testo, auto azione) {
        auto* a = m->addAction(QString::fromUtf8(testo));
        a->setObjectName(QString::fromUtf8(nome));
        connect(a, &QAction::triggered, this, azione);
        return a;
    };
    // The parent's type is a template parameter because the menu bar and a menu both have addMenu
    // but share no base class that offers it.
    const auto sottomenu = [](auto* padre, const char* nome, const char* testo) {
        auto* m = padre->addMenu(QString::fromUtf8(testo));
        m->setObjectName(QString::fromUtf8(nome));
        return m;
    };
    auto* Mn_File = sottomenu(menu_, "Mn_File", "File");
    voce(Mn_File, "Mn_RileggiOriginale", "Rileggi Originale", [this] { Mn_RileggiOriginaleClick(); });
    voce(Mn_File, "Mn_AzzeraUnioni", "Azzera Unioni", [this] { Mn_AzzeraUnioniClick(); });
    Mn_File->addSeparator();
    voce(Mn_File, "Mn_Uscita", "Fine Lavoro", [this] { Mn_UscitaClick(); });
    auto* Mn_Relazione = sottomenu(menu_, "Mn_Relazione", "Relazione");
    auto* Mn_Relazione_Unioni = sottomenu(Mn_Relazione, "Mn_Relazione_Unioni", "Unioni");
    auto* Mn_Crea_RTF = sottomenu(Mn_Relazione_Unioni, "Mn_Crea_RTF", "Crea");
    voce(Mn_Crea_RTF, "Unicofile1", "Unico file", [this] { Unicofile1Click(); });
    voce(Mn_Crea_RTF, "Filesseparati1", "Files separati", [this] { Filesseparati1Click(); });
    voce(Mn_Relazione_Unioni, "Mn_Visualizza_RTF", "Visualizza", [this] { Mn_Visualizza_RTFClick(); });
    voce(Mn_Relazione, "Mn_TabellaAste", "Tabella Aste", [this] { DistintaAste(true); });
    auto* Mn_Dxf_Unioni = sottomenu(sottomenu(menu_, "Mn_Dxf", "Dxf"), "Mn_Dxf_Unioni", "Unioni");
    voce(Mn_Dxf_Unioni, "Mn_Crea_DXF", "Crea", [this] {
        Mn_Crea_DXFClick();
        Mn_Visualizza_DXFClick();
    });
    voce(Mn_Dxf_Unioni, "Mn_Visualizza_DXF", "Visualizza", [this] { Mn_Visualizza_DXFClick(); });

    auto* corpo = new QHBoxLayout;
    strumenti_ = new QToolBar;
    strumenti_->setOrientation(Qt::Vertical);
    strumenti_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The exclusive group keeps one tool checked at a time, since a click picks what the next
    // click on a node will do.
    gruppoStrumenti_ = new QActionGroup(this);
    gruppoStrumenti_->setExclusive(true);
    const auto strumento = [&](TStrumento s, const char* nome, const char* testo, const char* suggerimento) {
        auto* a = strumenti_->addAction(QString::fromUtf8(testo));
        a->setObjectName(QString::fromUtf8(nome));
        a->setCheckable(true);
        a->setToolTip(QString::fromUtf8(suggerimento));
        gruppoStrumenti_->addAction(a);
        azioni_[s] = a;
        // Connected to triggered, which a click emits and setChecked does not; ImpostaStrumento
        // can therefore check the button itself without being called again.
        connect(a, &QAction::triggered, this, [this, s] { ImpostaStrumento(s); });
    };
    strumento(TStrumento::UnionePr, "TB_Unione_Pr", "Elabora", "Elabora Unione a parziale ripristino");
    strumento(TStrumento::UnioneCr, "TB_Unione_Cr", "Elabora CR", "Elabora Unione a completo ripristino");
    strumento(TStrumento::VisualizzaCopie, "TB_Visualizza_Copie", "Gruppi", "Lista Gruppi Unioni Eseguite");
    strumento(TStrumento::CancellaUnione, "TB_Cancella_Unione", "Elimina", "Elimina Unione");
    strumenti_->addSeparator();
    // A command that runs at once, not a tool waiting for a node: it stays out of the exclusive
    // group and leaves the picked tool as it is.
    auto* tutte = strumenti_->addAction(QStringLiteral("Elabora tutti"));
    tutte->setToolTip(QStringLiteral("Elabora tutti i nodi con unione possibile e senza unione"));
    connect(tutte, &QAction::triggered, this, [this] { ElaboraTutti(); });
    corpo->addWidget(strumenti_);

    // The seven columns follow the order of the array AggiornaRiga fills; a new column has to be
    // added here, in that array and in its loop.
    nodi_ = new QTableWidget(0, 7);
    nodi_->setHorizontalHeaderLabels({QStringLiteral("Nodo"), QStringLiteral("Piano"), QStringLiteral("Filo"),
                                      QStringLiteral("Quota [cm]"), QStringLiteral("Unioni"), QStringLiteral("Esito"),
                                      QStringLiteral("Unioni ammesse")});
    nodi_->setSelectionBehavior(QAbstractItemView::SelectRows);
    nodi_->setSelectionMode(QAbstractItemView::SingleSelection);
    nodi_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    nodi_->horizontalHeader()->setStretchLastSection(true);
    nodi_->verticalHeader()->hide();
    nodi_->setWordWrap(false);
    corpo->addWidget(nodi_, 3);
    // Bound to the click and not to the change of selection: the selectRow calls made by code
    // highlight a row without running the tool on its node.
    connect(nodi_, &QTableWidget::cellClicked, this, [this](int r, int) {
        if (r >= 0 && r < static_cast<int>(righe_.size()))
            SelezionaNodo(righe_[r]);
    });

    auto* lato = new QVBoxLayout;
    riquadroGruppi_ = new QGroupBox(QStringLiteral("Elenco Gruppi Unioni eseguite"));
    auto* lg = new QVBoxLayout(riquadroGruppi_);
    gruppi_ = new QListWidget;
    gruppi_->setFont(QFont(QStringLiteral("Courier New")));
    lg->addWidget(gruppi_);
    auto* B_Cancella_Gruppo = new QPushButton(QStringLiteral("Elimina gruppo"));
    B_Cancella_Gruppo->setObjectName(QStringLiteral("B_Cancella_Gruppo"));
    lg->addWidget(B_Cancella_Gruppo);
    connect(B_Cancella_Gruppo, &QPushButton::clicked, this, [this] { CancellaGruppo(gruppi_->currentRow()); });
    connect(gruppi_, &QListWidget::currentRowChanged, this, [this](int i) {
        if (i < 0 || i >= static_cast<int>(ListaGruppiUnioni.size()))
            return;
        // The group's first node in sight.
        for (const auto& u : dati_.Unioni)
            if (u.Pres && u.NumGruppo == ListaGruppiUnioni[i]) {
                // A node without a row is not highlighted, but it is still shown in the view and
                // in the details.
                if (const int r = RigaNodo(u.NumNodo); r >= 0)
                    nodi_->selectRow(r);
                VisualizzaFrameNodo(u.NumNodo);
                break;
            }
    });
    riquadroGruppi_->setVisible(false);
    lato->addWidget(riquadroGruppi_, 1);
    lato->addWidget(new QLabel(QStringLiteral("Unione da elaborare")));
    sceltaTipo_ = new QComboBox;
    lato->addWidget(sceltaTipo_);
    // Each entry carries its side and its kind as two strings. The first entry carries nothing, so
    // its list is empty and picking it clears the node's picks; any other entry replaces the pick
    // of its own side and leaves the other sides' alone.
    connect(sceltaTipo_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0 || nodoMostrato_ < 1)
            return;
        const auto v = sceltaTipo_->itemData(i).toStringList();
        auto& scelte = scelte_[nodoMostrato_];
        if (v.size() != 2)
            scelte.clear();
        else
            scelte[v[0].toStdString()] = static_cast<TEnumUnioni>(v[1].toInt());
    });
    vista_ = new ::TPanel3D;
    vista_->setObjectName(QStringLiteral("Panel3D1"));
    vista_->setMinimumSize(260, 200);
    vista_->setToolTip(QStringLiteral("Il nodo con le sue aste e le unioni saldate e bullonate"));
    lato->addWidget(vista_, 2);
    dettaglio_ = new QPlainTextEdit;
    dettaglio_->setReadOnly(true);
    lato->addWidget(dettaglio_, 2);
    auto* Button1 = new QPushButton(QStringLiteral("Fine Lavoro"));
    connect(Button1, &QPushButton::clicked, this, [this] { Mn_UscitaClick(); });
    lato->addWidget(Button1);
    corpo->addLayout(lato, 2);
    radice->addLayout(corpo, 1);
    stato_ = new QStatusBar;
    stato_->setSizeGripEnabled(false);
    radice->addWidget(stato_);

    // The joints as they were left: the project's file in place of the
    // rebuilt joint model; one that cannot be read is said and the
    // rebuilt model shown (the file stays as it is until a save).
    try {
        // Runs before the tables are filled. conservato_ stays as it was when loading throws, so
        // the catch falls through to the rebuilt model and the window still opens.
        conservato_ = CaricaUnioniProgetto(dati_);
    } catch (const vantor::EMovra& e) {
        vantor::dialoghi().Messaggio(e.Messaggio(), vantor::TTipoMessaggio::Errore);
    }
    // Joints dropped or to be checked again since the last time: said.
    if (const auto avviso = AvvisoSegniUnioni(dati_.NomeFileTmp); !avviso.empty())
        vantor::dialoghi().Messaggio(avviso, vantor::TTipoMessaggio::Avviso);
    // Without that file (a change of the model deletes it) the timber
    // joints kept by their designer trim their members all the same.
    if (!conservato_)
        AssegnaEstremiUnioniLegnoConservate(dati_, dati_.NomeFileTmp.parent_path());
    // Lowered after the loading and trimming above, so that opening and closing the window without
    // a change does not ask to save.
    dati_.FlagModifiche = false;
    dati_.NumElemCorr = dati_.NumElemSorg = 0;
    Riempi();
    resize(1280, 720);
}

// The binary search needs soloLegno_ in ascending order, as NodiSoloLegno must return it. The list
// is as fresh as the last Riempi.
bool TUDFMainForm::SoloLegno(int32_t n) const
{
    return std::binary_search(soloLegno_.begin(), soloLegno_.end(), n);
}

bool TUDFMainForm::Possibile(int32_t n) const { return NodoProgettabile(dati_, n); }

// Row of a node in the table, or -1 when it is not listed. Rows are not node numbers: Riempi
// leaves some nodes out, so the position has to be searched.
int TUDFMainForm::RigaNodo(int32_t n) const
{
    for (int i = 0; i < static_cast<int>(righe_.size()); ++i)
        if (righe_[i] == n)
            return i;
    return -1;
}

// The kinds of the occupied slots, separated by commas; a negative Ind marks a free slot, and a
// node without joints gives an empty text.
std::string TUDFMainForm::TestoUnioni(int32_t n) const
{
    std::vector<std::string> v;
    for (const auto& s : dati_.Nodo(n).VetUnioni)
        if (s.Ind >= 0)
            v.push_back(SiglaTipo(s.Tipo));
    return UnisciTesti(v, ", ");
}

// Rebuilds rows, group list and the current node's panel from the model. The timber-only nodes are
// found first because AggiornaRiga and VisualizzaFrameNodo look them up. It has to follow every
// change to joints or to esiti_, since the rows keep plain text and do not update themselves.
void TUDFMainForm::Riempi()
{
    righe_.clear();
    soloLegno_ = NodiSoloLegno(dati_);
    // Nodes are numbered from 1. One flagged NodoScar is listed only while it has a joint, so that
    // the joint can still be seen and deleted.
    for (int32_t n = 1; n <= dati_.NumNodi; ++n)
        if (!dati_.Nodo(n).NodoScar || dati_.SeNodoConUnione(n))
            righe_.push_back(n);
    nodi_->setRowCount(static_cast<int>(righe_.size()));
    for (int i = 0; i < static_cast<int>(righe_.size()); ++i)
        AggiornaRiga(i);
    nodi_->resizeColumnsToContents();
    GestioneElencoUnioniEseguite();
    if (dati_.NumElemCorr > 0)
        VisualizzaFrameNodo(dati_.NumElemCorr);
}

// Row i must already exist in both righe_ and the table. The outcome is computed here and not
// stored: every joint of the node is designed again, which makes a full refresh cost one design
// per joint.
void TUDFMainForm::AggiornaRiga(int i)
{
    const int32_t n = righe_[i];
    const auto& nodo = dati_.Nodo(n);
    std::vector<std::string> ammesse;
    for (const auto& a : UnioniAmmesseNodo(dati_, n)) {
        std::vector<std::string> t;
        for (auto k : a.Tipi)
            t.push_back(SiglaTipo(k));
        ammesse.push_back((a.Lato.empty() ? "" : a.Lato + ": ") + UnisciTesti(t, ", "));
    }
    // The joints' outcome, each designed again on its record: the least
    // of them speaks for the node; without a joint the last design's.
    std::string esito;
    // Two separate flags, because a joint that cannot be designed again has no outcome to compare.
    // With one joint verified and one not, the text is "verificato in parte"; if RiprogettaUnione
    // refuses either, "da ricalcolare" wins whatever the other gives.
    bool tutte = true, ricalcolo = false;
    for (const auto& s : nodo.VetUnioni) {
        if (s.Ind < 0)
            continue;
        TEsitoUnione e;
        std::string motivo;
        if (!RiprogettaUnione(dati_, dati_.Unione(s.Ind), e, motivo))
            ricalcolo = true;
        else
            tutte = tutte && e.Verificato;
    }
    if (dati_.SeNodoConUnione(n))
        esito = ricalcolo ? "da ricalcolare" : tutte ? "verificato" : "verificato in parte";
    // The last messages are left out when all the node's joints hold, as they would add nothing to
    // "verificato". Otherwise they follow the outcome, for example "da ricalcolare; " and the
    // message, or stand alone on a node without joints.
    if (const auto it = esiti_.find(n); it != esiti_.end() && !it->second.empty() &&
                                        (!dati_.SeNodoConUnione(n) || esito != "verificato"))
        esito += (esito.empty() ? "" : "; ") + UnisciTesti(it->second, "; ");
    // A node the timber joints' window designs is, here, a node where no
    // joint is possible.
    const bool soloLegno = SoloLegno(n);
    const std::array<std::string, 7> c{std::to_string(n), std::to_string(nodo.Piano), std::to_string(nodo.Num_Filo),
                                       CifreMf(nodo.z + nodo.SpoZ, 1), TestoUnioni(n), esito,
                                       soloLegno         ? "nessuna in acciaio (unioni in legno)"
                                       : ammesse.empty() ? "nessuna"
                                                         : UnisciTesti(ammesse, "; ")};
    // The node's state as the 3D view colours it: red no joint possible,
    // green with a joint.
    const QColor colore = (!Possibile(n) || soloLegno) && !dati_.SeNodoConUnione(n) ? QColor(255, 0, 0)
                          : dati_.SeNodoConUnione(n)                 ? QColor(0, 128, 0)
                                                                     : QColor();
    // Only the node number takes the colour. The table owns the new item and deletes the one it
    // replaces, so refreshing a row leaks nothing.
    for (int k = 0; k < 7; ++k) {
        auto* it = new QTableWidgetItem(QTesto(c[k]));
        if (k == 0 && colore.isValid())
            it->setForeground(colore);
        nodi_->setItem(i, k, it);
    }
}

// Row i of the list and ListaGruppiUnioni[i] must stand for the same group: the click handler and
// CancellaGruppo turn one into the other. Signals are blocked because clearing and refilling can
// move the current row, and that would jump to a node nobody picked.
void TUDFMainForm::GestioneElencoUnioniEseguite()
{
    gruppi_->blockSignals(true);
    gruppi_->clear();
    ListaGruppiUnioni.clear();
    for (const auto& g : GruppiDocumenti(dati_)) {
        ListaGruppiUnioni.push_back(dati_.Unioni[g.IndUnione].NumGruppo);
        gruppi_->addItem(QTesto(g.Titolo));
    }
    gruppi_->blockSignals(false);
}

// Shows node n in the 3D view, the kind chooser and the details; a number outside 1 to NumNodi,
// such as the 0 passed to clear the panel, shows no node. The chooser's signals stay blocked while
// it is refilled, otherwise its handler would take each change as a pick and overwrite scelte_.
// Both ways out must unblock them.
void TUDFMainForm::VisualizzaFrameNodo(int32_t n)
{
    sceltaTipo_->blockSignals(true);
    sceltaTipo_->clear();
    nodoMostrato_ = n >= 1 && n <= dati_.NumNodi ? n : 0;
    vista_->ImpostaScena(corlin::ScenaPlot(ScenaUnioniNodo(dati_, nodoMostrato_)));
    vista_->PosizioneIniziale();
    vista_->update();
    if (!nodoMostrato_) {
        sceltaTipo_->blockSignals(false);
        dettaglio_->clear();
        return;
    }
    // The kinds our designers cover among those the node admits, the
    // side's pick shown.
    sceltaTipo_->addItem(QStringLiteral("La prima progettabile di ogni lato"));
    const auto& scelte = scelte_[n];
    for (const auto& a : UnioniAmmesseNodo(dati_, n))
        for (auto k : a.Tipi) {
            // Kinds no designer covers cannot be picked, yet the details below still list them
            // among those admitted.
            if (!KindProgettato(k))
                continue;
            sceltaTipo_->addItem(QTesto((a.Lato.empty() ? "" : a.Lato + ": ") + SiglaTipo(k) + " - " +
                                        TUdf_Dati::DescrizioneUnione(k)),
                                 QStringList{QTesto(a.Lato), QString::number(static_cast<int>(k))});
            if (const auto it = scelte.find(a.Lato); it != scelte.end() && it->second == k)
                sceltaTipo_->setCurrentIndex(sceltaTipo_->count() - 1);
        }
    sceltaTipo_->blockSignals(false);
    const auto& nodo = dati_.Nodo(n);
    std::string t = "Nodo " + std::to_string(n) + " (piano " + std::to_string(nodo.Piano) + ", filo " +
                    std::to_string(nodo.Num_Filo) + "), quota " + CifreMf(nodo.z + nodo.SpoZ, 1) + " cm\n\n";
    const auto ammesse = UnioniAmmesseNodo(dati_, n);
    t += !ammesse.empty()                ? "Unioni ammesse:\n"
         : SoloLegno(n) ? "Nessuna unione in acciaio possibile: il nodo ammette solo unioni in legno, che si "
                                       "progettano da \"Unioni di forza (legno e tubolari)\"\n"
                                     : "Nessuna unione possibile\n";
    for (const auto& a : ammesse)
        for (auto k : a.Tipi)
            t += "  " + (a.Lato.empty() ? std::string() : a.Lato + ": ") + SiglaTipo(k) + " - " +
                 TUdf_Dati::DescrizioneUnione(k) + "\n";
    t += "\n";
    if (!dati_.SeNodoConUnione(n))
        t += "Nessuna unione\n";
    // Each occupied slot's joint is designed again for the text, and a refusal prints its reason
    // in place of the checks. A demand of 45 on a resistance of 60 prints "0.750"; a resistance of
    // zero or less prints "-", which avoids the division.
    for (int s = 0; s < NumSlotNodo; ++s) {
        const auto& slot = nodo.VetUnioni[s];
        if (slot.Ind < 0)
            continue;
        const auto& u = dati_.Unione(slot.Ind);
        t += "Unione " + SiglaTipo(u.EnumUnione) + " - " + TUdf_Dati::DescrizioneUnione(u.EnumUnione) + " (gruppo " +
             std::to_string(u.NumGruppo) + ")\n";
        TEsitoUnione e;
        std::string motivo;
        if (!RiprogettaUnione(dati_, u, e, motivo)) {
            t += "  " + motivo + "\n";
            continue;
        }
        // Ratios only: every check's demand and resistance in its own unit
        // are in the report.
        for (const auto& v : e.Verifiche)
            t += "  " + v.Nome + ": " +
                 (v.Resistenza > 0 ? CifreMf(v.Sollecitazione / v.Resistenza, 3) : std::string("-")) +
                 (v.Soddisfatta ? "  verificata" : "  NON verificata") + "\n";
        t += "  Esito: " + e.Testo() + "\n\n";
    }
    if (const auto it = esiti_.find(n); it != esiti_.end() && !it->second.empty())
        t += "\nUltima elaborazione:\n  " + UnisciTesti(it->second, "\n  ") + "\n";
    dettaglio_->setPlainText(QTesto(t));
}

// Makes s the tool for the next click on a node and clears the panel. It changes no joint.
void TUDFMainForm::ImpostaStrumento(TStrumento s)
{
    strumento_ = s;
    // Needed when the tool is set by code and not by its button. Nessuno has no button, hence a
    // find that may fail instead of an index that would add a null entry.
    if (auto it = azioni_.find(s); it != azioni_.end())
        it->second->setChecked(true);
    switch (s) {
    case TStrumento::UnionePr: stato_->showMessage(QStringLiteral("Selezionare il nodo da elaborare")); break;
    case TStrumento::UnioneCr: break;
    case TStrumento::VisualizzaCopie: stato_->showMessage(QStringLiteral("Selezionare dall'elenco l'unione")); break;
    case TStrumento::CancellaUnione:
        stato_->showMessage(QStringLiteral("Selezionare il nodo con l'unione da cancellate"));
        break;
    case TStrumento::Nessuno: stato_->clearMessage(); break;
    }
    // A copy in progress is abandoned and no node is current.
    dati_.NumElemSorg = 0;
    // With no current node, a later Riempi leaves the panel empty instead of bringing the previous
    // node back.
    dati_.NumElemCorr = 0;
    riquadroGruppi_->setVisible(s == TStrumento::VisualizzaCopie);
    VisualizzaFrameNodo(0);
}

// Applies the picked tool to node n, then shows it; with no tool, or with the groups' one, it only
// shows it. Numbers outside the model are ignored.
void TUDFMainForm::SelezionaNodo(int32_t n)
{
    if (n < 1 || n > dati_.NumNodi)
        return;
    // Set before the tool runs, because Riempi redraws the panel of this node.
    dati_.NumElemCorr = n;
    // The reference is held across Riempi, which looks messages up but never removes them;
    // clearing the map in there would leave it dangling.
    auto& esito = esiti_[n];
    switch (strumento_) {
    case TStrumento::UnionePr:
    case TStrumento::UnioneCr: {
        const bool cr = strumento_ == TStrumento::UnioneCr;
        esito.clear();
        // The order of the cases matters: a node that already has joints is designed again even if
        // it now admits timber kinds only or none, and only a node without joints is refused or
        // designed from scratch.
        if (dati_.SeNodoConUnione(n)) {
            // The node's joints designed again with the model's forces.
            std::vector<int32_t> indici;
            // The indices are copied first, so that the design, which works on the same model,
            // does not run while the node's slots are being walked.
            for (const auto& s : dati_.Nodo(n).VetUnioni)
                if (s.Ind >= 0)
                    indici.push_back(s.Ind);
            for (int32_t i : indici) {
                // EsitoCaso is one field of the model, not one per joint, so it is turned into
                // text right after each design, before the next joint's.
                CalcolaParticolare(dati_, i, cr);
                esito.push_back(TestoEsitoUnione(dati_.Unione(i).EnumUnione, dati_.EsitoCaso));
            }
        } else if (SoloLegno(n)) {
            esito.push_back(kSoloLegno);
        } else if (!Possibile(n)) {
            esito.push_back("nessuna unione possibile al nodo");
        } else {
            TEsitoElaborazione e;
            ElaboraNodo(dati_, n, e, cr, scelte_[n]);
            if (e.Progettati > 0)
                esito.push_back("unione progettata: verificato");
            // Said as the batch says it, under the node.
            for (const auto& m : e.Messaggi) {
                std::string resto;
                NodoDelMessaggio(m, resto);
                esito.push_back(resto);
            }
        }
        stato_->showMessage(QTesto("Nodo " + std::to_string(n) + ": " + UnisciTesti(esito, "; ")));
        // Comes after the messages are complete, because the node's row prints them.
        Riempi();
        break;
    }
    case TStrumento::CancellaUnione:
        // A node without joints is left alone: the modified flag stays down and its last messages
        // are kept.
        if (dati_.SeNodoConUnione(n)) {
            dati_.CancellaUnioneNodo(n, true);
            dati_.FlagModifiche = true;
            esito = {"unioni eliminate"};
            Riempi();
        }
        break;
    default: break;
    }
    // The row is searched again because Riempi may have changed the list: a NodoScar node whose
    // last joint has just been deleted is no longer there, gives -1 and selects nothing.
    if (const int r = RigaNodo(n); r >= 0)
        nodi_->selectRow(r);
    VisualizzaFrameNodo(n);
}

// Designs in one batch and spreads the messages over the nodes they name, so that each row and
// panel shows its own. A message that names no node gives 0 and goes to no row. The status line
// adds the count left to timber only when it is above zero.
void TUDFMainForm::ElaboraTutti()
{
    const auto e = UDF_Elaborazione(dati_);
    // Each message under its node.
    for (const auto& m : e.Messaggi) {
        std::string resto;
        if (const int n = NodoDelMessaggio(m, resto); n > 0)
            esiti_[n].push_back(resto);
    }
    Riempi();
    stato_->showMessage(QTesto("Nodi progettati: " + std::to_string(e.Progettati) +
                               ", non progettati o progettati in parte: " + std::to_string(e.Rifiutati) +
                               (e.Legno > 0 ? ", lasciati alle unioni in legno: " + std::to_string(e.Legno) : "")));
}

// Deletes all the joints of the group on row i of the list; -1, the row when none is picked, does
// nothing.
void TUDFMainForm::CancellaGruppo(int i)
{
    if (i < 0 || i >= static_cast<int>(ListaGruppiUnioni.size()))
        return;
    // Copied as a value, since Riempi empties and rebuilds ListaGruppiUnioni.
    const int16_t g = ListaGruppiUnioni[i];
    // Walked by index because the nodes' slots refer to a joint by its position in Unioni: k is
    // what s.Ind is compared with. Records not present are skipped.
    for (int32_t k = 0; k < static_cast<int32_t>(dati_.Unioni.size()); ++k) {
        const auto& u = dati_.Unioni[k];
        if (!u.Pres || u.NumGruppo != g)
            continue;
        auto& nodo = dati_.Nodo(u.NumNodo);
        // Copied before the deletion: u refers to the very record CancellaUnione works on, and the
        // number is needed again after it.
        const int32_t numNodo = u.NumNodo;
        for (auto& s : nodo.VetUnioni)
            if (s.Ind == k) {
                dati_.CancellaUnione(numNodo, s.Ind);
                s.Tipo = UNI_none;
            }
        // Called once the slot has been released, so that it works on the joints the node still
        // has.
        dati_.CalcolaConcioPilastro(numNodo);
    }
    dati_.FlagModifiche = true;
    Riempi();
}

// Only an explicit yes goes on. The order counts: the reset, the rebuild from the building, then
// the timber joints' trims once more, because the rebuild comes after those the reset had already
// put back.
void TUDFMainForm::Mn_RileggiOriginaleClick()
{
    if (vantor::dialoghi().Domanda(
            "Con questa operazione si perderanno tutte le modifiche eventualmente fatte. Procedo?") !=
        vantor::TRisposta::Si)
        return;
    Mn_AzzeraUnioniClick();
    RicaricaDati(false);
    AssegnaEstremiUnioniLegnoConservate(dati_, dati_.NomeFileTmp.parent_path());
    dati_.FlagModifiche = true;
    esiti_.clear();
    Riempi();
}

// Empties the joint vectors and, when the building model is at hand, reads sections and then
// archive again; with InputMovra null the vectors stay empty. The caller has to call Riempi, as
// only the panel is cleared here.
void TUDFMainForm::RicaricaDati(bool FlagLeggeArchivio)
{
    dati_.NumElemCorr = 0;
    dati_.NumGruppoUnione = -1;
    dati_.AzzeraVettoriUnioni();
    // Without the building model there is nothing to rebuild from.
    if (dati_.InputMovra) {
        dati_.ImportaSezioni();
        dati_.LeggeArchivio(FlagLeggeArchivio);
    }
    VisualizzaFrameNodo(0);
}

// Drops every steel joint without asking; the question, where there is one, belongs to the caller.
// The tool is released first, so no node is current during the reset.
void TUDFMainForm::Mn_AzzeraUnioniClick()
{
    ImpostaStrumento(TStrumento::Nessuno);
    RilasciaPulsanti();
    dati_.FlagModifiche = true;
    dati_.NumGruppoUnione = -1;
    // Nodes and members are reset one by one, both numbered from 1, before the joint vectors they
    // refer to are emptied.
    for (int32_t n = 1; n <= dati_.NumNodi; ++n)
        dati_.AzzeraUnioneNodo(n);
    for (int32_t a = 1; a <= dati_.NumAste; ++a)
        dati_.AzzeraUnioneAsta(a);
    dati_.AzzeraVettoriUnioni();
    // The steel joints' reset: the timber joints, kept by their own
    // designer, still trim their members.
    AssegnaEstremiUnioniLegnoConservate(dati_, dati_.NomeFileTmp.parent_path());
    esiti_.clear();
    Riempi();
}

// Returns the files written; the messages of all the joints are gathered into one warning, so a
// long run does not open a window for each.
std::vector<fs::path> TUDFMainForm::CreaRelazioneRtf(bool UnicoFile)
{
    const auto r = CreaRelazioneUnioni(dati_, UnicoFile);
    if (!r.Messaggi.empty())
        vantor::dialoghi().Messaggio(UnisciTesti(r.Messaggi, "\n"), vantor::TTipoMessaggio::Avviso);
    return r.File;
}

std::vector<fs::path> TUDFMainForm::Mn_Crea_DXFClick()
{
    const auto r = CreaDisegniUnioni(dati_);
    if (!r.Messaggi.empty())
        vantor::dialoghi().Messaggio(UnisciTesti(r.Messaggi, "\n"), vantor::TTipoMessaggio::Avviso);
    return r.File;
}

// The returned paths are not needed: the chooser builds its own list from the project's temporary
// file name.
void TUDFMainForm::Unicofile1Click()
{
    CreaRelazioneRtf(true);
    Mn_Visualizza_RTFClick();
}

void TUDFMainForm::Filesseparati1Click()
{
    CreaRelazioneRtf(false);
    Mn_Visualizza_RTFClick();
}

// Gives the path of the bill, or an empty one when it was not made or was interrupted. The method
// has the same name as the free function, so the call needs udf:: to reach it.
fs::path TUDFMainForm::DistintaAste(bool FlagVisualizzaEditor)
{
    // The bill is written beside the project's working files.
    checkdata::ImpostaNomeFileTmp(dati_.NomeFileTmp);
    drawings::quantities::TContabilita c;
    try {
        if (!udf::DistintaAste(dati_, c, FlagVisualizzaEditor))
            return {};
    } catch (const std::exception& e) {
        // Caught here because the menu calls this from a Qt slot, and an exception must not pass
        // through Qt's event loop.
        vantor::dialoghi().Messaggio(std::string("Tabella aste interrotta: ") + e.what(),
                                     vantor::TTipoMessaggio::Errore);
        return {};
    }
    return c.NomeFileRtf;
}

void TUDFMainForm::Mn_Visualizza_RTFClick() { MostraFile(".rtf"); }
void TUDFMainForm::Mn_Visualizza_DXFClick() { MostraFile(".dxf"); }
// accept ends in done, so this way out also asks about unsaved changes.
void TUDFMainForm::Mn_UscitaClick() { accept(); }

// Leaves no tool active. In an exclusive group a click cannot uncheck the checked action, but
// setChecked from code can.
void TUDFMainForm::RilasciaPulsanti()
{
    for (auto* a : gruppoStrumenti_->actions())
        a->setChecked(false);
    strumento_ = TStrumento::Nessuno;
}

// True for the tools that act on the clicked node's joints; the groups' tool and no tool give
// false.
bool TUDFMainForm::SeFunzioneSuNodi() const
{
    return strumento_ == TStrumento::UnionePr || strumento_ == TStrumento::UnioneCr ||
           strumento_ == TStrumento::CancellaUnione;
}

// The chooser is created at each opening, so it lists the files present at that moment, and exec
// holds this window until it is closed.
void TUDFMainForm::MostraFile(const std::string& estensione)
{
    TFormSceltaRtf f(dati_.NomeFileTmp, estensione, this);
    f.exec();
}

void TUDFMainForm::done(int r)
{
    // The joints kept on closing when asked; a save that fails keeps the
    // window open and the file on disk as it was.
    if (dati_.FlagModifiche) {
        // Cancelling returns before the base call, so the window stays open. Answering no closes
        // it with the file untouched, but the changes remain in dati_, which belongs to the
        // caller.
        const auto a = vantor::dialoghi().Domanda("Vuoi salvare le modifiche fatte?", true);
        if (a == vantor::TRisposta::Annulla)
            return;
        if (a == vantor::TRisposta::Si) {
            try {
                if (!SalvaUnioni(dati_, PercorsoFileUnioni(dati_.NomeFileTmp)))
                    return;
            } catch (const vantor::EMovra& e) {
                vantor::dialoghi().Messaggio(e.Messaggio(), vantor::TTipoMessaggio::Errore);
                return;
            }
        }
    }
    // The base class does the actual closing, so each return above keeps the window open with its
    // joints still in memory.
    QDialog::done(r);
}

} // namespace udf
