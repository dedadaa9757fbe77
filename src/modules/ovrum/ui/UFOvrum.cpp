/*
 * Builds and runs the editor of the general report: a chapter tree at the left, the panels of
 * fields it brings into view, and the commands that attach files, save the archive and write the
 * documents. The panels are made from descriptor tables, and their content passes through three
 * stages: the widgets, pannelli_ (plain values by control name) and the shared record
 * DatiRelazione(). Most commands go through Gestore, which reads the widgets into pannelli_, lets
 * a function change it and writes it back. While caricamento_ is true the widgets' signals are
 * ignored, so that writing them does not count as editing. showModal prepares the work folder,
 * imports the project, reopens a saved report and runs the window, and its cleanup removes the
 * folder on the way out.
 */
#include "modules/ovrum/ui/UFOvrum.h"

#include "modules/ovrum/ui/UDialogoMateriali.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QImage>
#include <QTextEdit>
#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <set>
#include <fstream>
#include <system_error>

#include "modules/ovrum/UOvrumArchivio.h"
#include "modules/ovrum/UOvrumCompetenze.h"
#include "modules/ovrum/UOvrumDatiImportati.h"
#include "modules/ovrum/UOvrumImporta.h"
#include "report/ui/UDxfReader.h"
#include "modules/ovrum/UOvrumListe.h"
#include "modules/ovrum/UOvrumOrdineCapitoli.h"
#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/ui/UFImpStampa.h"
#include "modules/ovrum/ui/UFOrdineCapitoli.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "platform/vantor/Zip.h"

namespace ovrum {

namespace fs = std::filesystem;

// Static, so the choice holds for the whole process and not for one window. When true a chosen
// chapter slides in at the pace of timer1_, when false the panels are placed at once.
bool TFOvrum::PannelliAScomparsa = true;

namespace {

// Text held in std::string is taken as UTF-8 in both directions, so accented names keep their
// letters between the widgets and the record.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The lines of a text box: an empty box holds none, a final line break
// opens no line of its own.
std::vector<std::string> LineeTesto(const QString& t)
{
    if (t.isEmpty())
        return {};
    QStringList l = t.split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and an empty last piece, which is dropped: two lines. "a\n\n"
    // keeps one of its empty lines and gives "a" and "". A box with a single line break gives one
    // empty line.
    if (l.size() > 1 && l.back().isEmpty())
        l.removeLast();
    std::vector<std::string> out;
    for (const auto& s : l) out.push_back(S(s));
    return out;
}

// The pictures of the chapter tree: a page, its lighter twin, folders, the
// green arrow of the selection, the green tick of a complete chapter.
QIcon ImmagineNodo(int indice)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    // The index chooses a base picture and the marks drawn over it. Index 9, for example, is a
    // folder with a white sheet and the green tick, index 3 a light page with the arrow, index 7 a
    // light page with the tick.
    const bool cartella = indice == 4 || indice == 5 || indice == 8 || indice == 9;
    const bool chiara = indice == 2 || indice == 3 || indice == 7;
    if (cartella) {
        g.setPen(QColor(150, 110, 20));
        g.setBrush(QColor(240, 200, 90));
        g.drawRect(1, 4, 13, 10);
        g.drawRect(1, 2, 6, 2);
        if (indice == 5 || indice == 9) {
            g.setBrush(Qt::white);
            g.drawRect(4, 5, 8, 6);
        }
    } else {
        g.setPen(chiara ? QColor(150, 160, 190) : QColor(40, 60, 140));
        g.setBrush(Qt::white);
        g.drawRect(3, 1, 10, 14);
        for (int y = 4; y <= 12; y += 3) g.drawLine(5, y, 11, y);
    }
    if (indice == 1 || indice == 3) {
        g.setPen(QPen(QColor(0, 150, 0), 2));
        g.drawLine(8, 12, 14, 12);
        g.drawLine(11, 9, 14, 12);
        g.drawLine(11, 15, 14, 12);
    }
    if (indice >= 6 && indice <= 9) {
        g.setPen(QPen(QColor(0, 160, 0), 2.5));
        g.drawLine(7, 11, 10, 14);
        g.drawLine(10, 14, 15, 7);
    }
    // Index 10 is a dark page, since it is neither a folder nor light, with a red cross over its
    // lower right part.
    if (indice == 10) {
        g.setPen(QPen(QColor(200, 0, 0), 2.5));
        g.drawLine(7, 8, 14, 15);
        g.drawLine(14, 8, 7, 15);
    }
    return QIcon(pm);
}

} // namespace

TFOvrum::TFOvrum(QWidget* owner) : QDialog(owner)
{
    // Stays false until the whole window is built. closeEvent empties the work folder only when it
    // is true.
    eseguito_ = false;
    // 1. Fields, chapter order and the first state of the panels.
    setWindowTitle(QApplication::applicationName().isEmpty() ? QStringLiteral("Movra")
                                                             : QApplication::applicationName());
    setObjectName(QStringLiteral("FOvrum"));
    // DatiRelazione() is shared data and not a member of this window, so the flag left by an
    // earlier report is reset here.
    DatiRelazione().Importato = false;
    aperto_ = false;
    // The three states come before CostruisciFinestra, which already reads them: the tree draws
    // its icons from statoAlbero_ and the panels are placed from disp_.
    pannelli_ = PannelliIniziali();
    statoAlbero_ = AlberoIniziale();
    disp_ = DisposizioneIniziale(dpi_);
    CostruisciFinestra();
    eseguito_ = true;
}

TFOvrum::~TFOvrum() = default;

QAction* TFOvrum::Azione(const QString& nome) const
{
    // An unknown name gives null. Only the commands made through the local helper `azione` are
    // registered. The chapter entries of the menus are not found here.
    const auto i = azioni_.find(nome);
    return i == azioni_.end() ? nullptr : i->second;
}

void TFOvrum::CostruisciFinestra()
{
    // The size is fixed because the menu, the toolbar, the tree, the panels and the status bar
    // stand at absolute places inside 851 x 569 pixels.
    setFixedSize(851, 569);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* barra = new QMenuBar(this);
    barra->setGeometry(0, 0, 851, 25);
    // Registers the action under its object name, so that other methods can enable or disable it
    // later through Azione().
    auto azione = [&](QMenu* m, const QString& nome, const QString& testo) {
        QAction* a = m->addAction(testo);
        a->setObjectName(nome);
        azioni_[nome] = a;
        return a;
    };
    QMenu* file = barra->addMenu(QStringLiteral("&File"));
    connect(azione(file, QStringLiteral("Salvaconnome1"), QStringLiteral("Sa&lva con nome")), &QAction::triggered, this,
            [this] { SalvaConNomeClick(); });
    connect(azione(file, QStringLiteral("Esci1"), QStringLiteral("&Esci")), &QAction::triggered, this,
            [this] { close(); });
    QMenu* vis = barra->addMenu(QStringLiteral("&Visualizza"));
    {
        // The same chapters as the drop-down menu, as a tree of submenus.
        std::map<int, QMenu*> sotto{{0, vis}};
        const auto& v = VociMenuCapitoli();
        for (int n = 1; n <= NumNodiCapitoli; ++n) {
            // The parent's menu is looked up by its number, and 0 is the menu itself. A parent
            // must come before its children in the table: for a number not yet stored the map
            // would return a null menu, and the next call would use it.
            QMenu* m = sotto[v[static_cast<std::size_t>(n)].padre];
            // An entry without a panel becomes a submenu here and cannot be chosen itself. Entry
            // 39 has no panel either but is a plain entry, so it is left out of this rule.
            const bool gruppo = v[static_cast<std::size_t>(n)].pannello.empty() && n != 39;
            if (gruppo) {
                sotto[n] = m->addMenu(Q(v[static_cast<std::size_t>(n)].titolo));
                continue;
            }
            QAction* a = m->addAction(Q(v[static_cast<std::size_t>(n)].titolo));
            // The geotechnical chapter has no command of its own here.
            if (n == 39)
                a->setEnabled(false);
            connect(a, &QAction::triggered, this, [this, n] { VoceMenuCapitoloClick(n); });
        }
        vis->addSeparator();
        QAction* dati = azione(vis, QStringLiteral("Datiimp"), QStringLiteral("Dati importati"));
        // Disabled until showModal has imported a project, since the window it opens shows the log
        // of that import.
        dati->setEnabled(false);
        connect(dati, &QAction::triggered, this, [this] { MostraDatiImportati(); });
    }
    QMenu* azioni = barra->addMenu(QStringLiteral("&Azioni"));
    connect(azione(azioni, QStringLiteral("Aprituttolalbero1"), QStringLiteral("&Apri tutto l'albero")),
            &QAction::triggered, this, [this] { ApriTuttoLAlbero(); });
    connect(azione(azioni, QStringLiteral("Chiudituttolalbero1"), QStringLiteral("&Chiudi tutto l'albero")),
            &QAction::triggered, this, [this] { ChiudiTuttoLAlbero(); });
    QMenu* output = barra->addMenu(QStringLiteral("&Output"));
    // Each document through the print-settings window.
    connect(azione(output, QStringLiteral("RelazioneGenerale1"), QStringLiteral("&Relazione Generale")),
            &QAction::triggered, this, [this] { GeneraDocumento(TDocumentoRelazione::Generale); });
    connect(azione(output, QStringLiteral("OrdineCapitoli1"), QStringLiteral("&Ordine dei capitoli...")),
            &QAction::triggered, this, [this] { OrdineCapitoliClick(); });
    connect(azione(output, QStringLiteral("Relazionesuimateriali1"), QStringLiteral("R&elazione sui materiali")),
            &QAction::triggered, this, [this] { GeneraDocumento(TDocumentoRelazione::Materiali); });
    QMenu* help = barra->addMenu(QStringLiteral("&Help"));
    azione(help, QStringLiteral("Helpinlinea1"), QStringLiteral("&Help in linea"))->setEnabled(false);

    auto* tb = new QToolBar(this);
    tb->setObjectName(QStringLiteral("ToolBar1"));
    tb->setGeometry(0, 25, 851, 26);
    tb->setIconSize(QSize(16, 16));
    auto bottone = [&](const QString& nome, const QString& suggerimento, const QString& testo) {
        auto* b = new QToolButton(tb);
        b->setObjectName(nome);
        b->setToolTip(suggerimento);
        b->setText(testo);
        b->setAutoRaise(true);
        tb->addWidget(b);
        return b;
    };
    connect(bottone(QStringLiteral("ToolButton4"), QStringLiteral("Salva archivio con nome"), QStringLiteral("Salva")),
            &QToolButton::clicked, this, [this] { SalvaConNomeClick(); });
    tb->addSeparator();
    bottone28_ = bottone(QStringLiteral("ToolButton28"), QStringLiteral("Visione finestre a scomparsa"),
                         QStringLiteral("Scomparsa"));
    bottone28_->setCheckable(true);
    // Connected to toggled, so the handler receives the new state of the button and needs no state
    // of its own.
    connect(bottone28_, &QToolButton::toggled, this, [this](bool p) { ToolButton28Click(p); });
    tb->addSeparator();
    QToolButton* b7 = bottone(QStringLiteral("ToolButton7"), QStringLiteral("Visualizza"), QStringLiteral("Capitoli"));
    menuCapitoli_ = new QMenu(b7);
    b7->setMenu(menuCapitoli_);
    b7->setPopupMode(QToolButton::MenuButtonPopup);
    connect(b7, &QToolButton::clicked, this, [this, b7] {
        // The menu opens at a fixed height, 2 * 26 + 12 = 64 pixels below the top of the window's
        // area, and 3 pixels to the right of the button's edge in the toolbar.
        menuCapitoli_->popup(mapToGlobal(QPoint(b7->x() + 3, 2 * 26 + 12)));
    });
    tb->addSeparator();
    bottone16_ = bottone(QStringLiteral("ToolButton16"), QStringLiteral("Apri tutto l'albero"), QStringLiteral("Apri"));
    connect(bottone16_, &QToolButton::clicked, this, [this] { ApriTuttoLAlbero(); });
    bottone17_ = bottone(QStringLiteral("ToolButton17"), QStringLiteral("Chiudi tutto l'albero"), QStringLiteral("Chiudi"));
    connect(bottone17_, &QToolButton::clicked, this, [this] { ChiudiTuttoLAlbero(); });
    tb->addSeparator();
    // "Lista Relazioni": its face is the last document chosen, which a click
    // repeats; its menu offers both.
    bottone24_ = bottone(QStringLiteral("ToolButton24"), QStringLiteral("Lista Relazioni"),
                         QStringLiteral("Relazione Generale"));
    {
        auto* m = new QMenu(bottone24_);
        m->setObjectName(QStringLiteral("PopupActionBar3"));
        connect(m->addAction(QStringLiteral("Relazione Generale")), &QAction::triggered, this,
                [this] { GeneraDocumento(TDocumentoRelazione::Generale); });
        connect(m->addAction(QStringLiteral("Relazione sui materiali")), &QAction::triggered, this,
                [this] { GeneraDocumento(TDocumentoRelazione::Materiali); });
        connect(m->addAction(QStringLiteral("Dichiarazione di responsabilità")), &QAction::triggered, this,
                [this] { DichiarazioneResponsabilitaClick(); });
        bottone24_->setMenu(m);
        bottone24_->setPopupMode(QToolButton::MenuButtonPopup);
        bottone24_->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The button's text is the only record of the last document chosen. GeneraDocumento and
        // DichiarazioneResponsabilitaClick write it and this handler compares it, so the strings
        // must stay equal in all these places. A text not recognised runs the general report.
        connect(bottone24_, &QToolButton::clicked, this, [this] {
            if (bottone24_->text() == QStringLiteral("Dichiarazione di responsabilità"))
                DichiarazioneResponsabilitaClick();
            else
                GeneraDocumento(bottone24_->text() == QStringLiteral("Relazione sui materiali")
                                    ? TDocumentoRelazione::Materiali
                                    : TDocumentoRelazione::Generale);
        });
    }
    tb->addSeparator();
    bottone(QStringLiteral("ToolButton9"), QStringLiteral("Help in linea"), QStringLiteral("?"))->setEnabled(false);

    // The panels are made before the picture and the tree: children of one parent created later
    // stand in front, so the tree covers the panels parked at the left.
    CostruisciPannelli();
    // One settings window serves all the runs. GeneraDocumento gives it fresh links and the
    // document each time before showing it.
    impStampa_ = new TFImpStampa(this);

    // The picture of the panel area until a chapter is chosen.
    immagineIniziale_ = new QLabel(this);
    immagineIniziale_->setObjectName(QStringLiteral("Panel6"));
    immagineIniziale_->setGeometry(333, 100, 504, 404);
    immagineIniziale_->setAlignment(Qt::AlignCenter);
    immagineIniziale_->setWordWrap(true);
    immagineIniziale_->setStyleSheet(QStringLiteral(
        "QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f7fc, stop:1 #c6d3ef);"
        " color: navy; font: bold 16pt 'Arial'; border: 1px solid #9aaad0; }"));
    immagineIniziale_->setText(QStringLiteral("Relazione Generale\n\nScegliere un capitolo dall'albero a sinistra"));

    // The tree stands over the panels that wait behind it.
    pannelloAlbero_ = new QWidget(this);
    pannelloAlbero_->setObjectName(QStringLiteral("Panel17"));
    pannelloAlbero_->setGeometry(0, 51, 318, 499);
    pannelloAlbero_->setAutoFillBackground(true);
    auto* la = new QVBoxLayout(pannelloAlbero_);
    la->setContentsMargins(0, 0, 0, 0);
    albero_ = new QTreeWidget(pannelloAlbero_);
    albero_->setObjectName(QStringLiteral("TreeView1"));
    albero_->setHeaderHidden(true);
    albero_->setIndentation(19);
    albero_->setStyleSheet(QStringLiteral(
        "QTreeWidget { background: white; color: navy; font-family: Arial; }"
        " QTreeWidget::item:selected { background: rgb(198, 211, 239); color: navy; font-weight: bold; }"));
    la->addWidget(albero_);
    std::vector<QTreeWidgetItem*> nodi;
    // The table must list a parent before its children, because the parent is taken from `nodi`,
    // and must follow the tree from top to bottom, because Nodo(i) finds an item by counting in
    // that order.
    for (int i = 0; i < NumNodiCapitoli; ++i) {
        const auto& n = NodiCapitoli()[static_cast<std::size_t>(i)];
        QTreeWidgetItem* it = n.padre < 0 ? new QTreeWidgetItem(albero_)
                                          : new QTreeWidgetItem(nodi[static_cast<std::size_t>(n.padre)]);
        // A node without a caption of its own shows the title of the table.
        std::string titolo = DidascaliaNodoCapitolo(i);
        it->setText(0, Q(titolo.empty() ? n.titolo : titolo));
        // The item carries its index in the table. TreeView1Change reads it from here to find the
        // node's panel and pages.
        it->setData(0, Qt::UserRole, i);
        nodi.push_back(it);
    }
    connect(albero_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* it, QTreeWidgetItem*) { TreeView1Change(it); });
    connect(albero_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem*) {
        // The state of all the folders is read again from the tree, not only that of the one just
        // opened. AlberoEspanso then gives the node to select, and a negative value leaves the
        // selection alone.
        for (int p : NodiPadre()) statoAlbero_.espanso[static_cast<std::size_t>(p)] = Nodo(p)->isExpanded();
        const int sel = AlberoEspanso(statoAlbero_);
        MostraIcone();
        if (sel >= 0)
            albero_->setCurrentItem(Nodo(sel));
    });
    connect(albero_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem*) {
        // The same reading as on opening, but a folder that closes moves the selection to no other
        // chapter by this handler.
        for (int p : NodiPadre()) statoAlbero_.espanso[static_cast<std::size_t>(p)] = Nodo(p)->isExpanded();
        AlberoChiuso(statoAlbero_);
        MostraIcone();
    });
    MostraIcone();

    stato_ = new QStatusBar(this);
    stato_->setGeometry(0, 550, 851, 19);
    stato_->addWidget(new QLabel(QStringLiteral("Relazione Generale"), stato_));
    stato_->addWidget(new QLabel(QString(), stato_), 1);

    // A step of the sliding every 50 ms, at most 20 a second. Choosing a chapter starts the timer,
    // and Timer1Timer stops it when the panels have arrived.
    timer1_ = new QTimer(this);
    timer1_->setInterval(50);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // 3. Showing: the chapter menu and the panels' places.
    CreaMenuCapitoli();
    DisponiPannelli();
    // The tree starts closed, so "Chiudi" and its menu entry begin disabled. ApriTuttoLAlbero and
    // ChiudiTuttoLAlbero then switch each command together with its menu entry.
    bottone17_->setEnabled(false);
    Azione(QStringLiteral("Chiudituttolalbero1"))->setEnabled(false);
}

// Makes the panels, then their pages, then the fields, and connects last the choices that act on
// other fields. The order matters: a page needs its panel's body, a field needs the form in
// `moduli`, and the connections at the end look up finished widgets in controlli_ and gruppi_
// without testing for null.
void TFOvrum::CostruisciPannelli()
{
    std::map<std::string, QWidget*> corpo;       // panel -> the widget its controls stand on
    std::map<std::string, QFormLayout*> moduli;  // panel or page -> its form
    for (const auto& d : Pannelli()) {
        auto* f = new QFrame(this);
        f->setObjectName(Q(d.nome));
        f->setFrameShape(QFrame::StyledPanel);
        f->setAutoFillBackground(true);
        // A panel waits at x = -338 and is 529 wide, so it reaches x = 191 and stays behind the
        // tree, which covers 0 to 318. ApplicaDisposizione moves it to its place later.
        f->setGeometry(-338, 56, 529, 493);
        auto* l = new QVBoxLayout(f);
        l->setContentsMargins(4, 4, 4, 4);
        auto* g = new QGroupBox(Q(d.titolo), f);
        g->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; color: navy; }"));
        l->addWidget(g);
        auto* lg = new QVBoxLayout(g);
        auto* sc = new QScrollArea(g);
        sc->setWidgetResizable(true);
        sc->setFrameShape(QFrame::NoFrame);
        auto* c = new QWidget(sc);
        auto* lc = new QVBoxLayout(c);
        auto* form = new QFormLayout();
        lc->addLayout(form);
        sc->setWidget(c);
        lg->addWidget(sc);
        pannelliW_[d.nome] = f;
        corpo[d.nome] = c;
        moduli[d.nome] = form;
    }
    for (const auto& pg : PaginePannelli()) {
        // Two tab widgets may have the same name on different panels, so the key joins both:
        // panel, slash, name of the tabs. TreeView1Change builds the same key to learn which page
        // is open.
        const std::string chiave = pg.pannello + "/" + pg.schede;
        // A reference into the map: the first page of a tab widget finds null here and makes the
        // widget, the following pages find it ready. The lambda below copies the pointer, not the
        // reference.
        QTabWidget*& t = schede_[chiave];
        if (!t) {
            t = new QTabWidget(corpo[pg.pannello]);
            t->setObjectName(Q(pg.schede));
            static_cast<QVBoxLayout*>(corpo[pg.pannello]->layout())->addWidget(t);
            connect(t, &QTabWidget::currentChanged, this, [this, t](int i) { PaginaMostrata(t, i); });
        }
        auto* w = new QWidget(t);
        // The name is set before addTab: adding the first tab already emits currentChanged, and
        // PaginaMostrata recognises a page by this name.
        w->setObjectName(Q(pg.nome));
        auto* form = new QFormLayout(w);
        // A page is kept as its tab widget and its index. The index stays valid because pages are
        // later hidden with setTabVisible and not removed.
        pagine_[pg.nome] = {t, t->addTab(w, Q(pg.titolo))};
        moduli[pg.nome] = form;
    }
    // Each descriptor becomes a widget, found later by name in controlli_. The special cases place
    // their own row and end with `continue`. CheckListBox14 and CheckListBox6 only add connections
    // or buttons and then fall through to the common placement at the end of the loop.
    for (const auto& c : ControlliPannelli()) {
        QFormLayout* form = moduli[c.pagina.empty() ? c.pannello : c.pagina];
        QWidget* w = CreaControllo(c, form->parentWidget());
        controlli_[c.nome] = w;
        if (c.nome == "CheckListBox14") {
            // The slab type selected shows its checks as the summary holds
            // them: looking is no change to the report.
            connect(static_cast<QListWidget*>(w), &QListWidget::currentRowChanged, this, [this](int riga) {
                if (caricamento_)
                    return;
                // Gestore is not used because it would set the modified mark. For the same reason
                // CreaControllo leaves the row change of this list unconnected.
                LeggiControlli();
                MostraVerificheSolaio(pannelli_, DatiRelazione().SL, riga);
                ScriviControlli();
            });
        }
        if (c.nome == "ComboBox9") {
            // The strata column and, beside it, the model's strata editor.
            auto* riga = new QWidget(form->parentWidget());
            auto* lr = new QHBoxLayout(riga);
            lr->setContentsMargins(0, 0, 0, 0);
            w->setParent(riga);
            lr->addWidget(w);
            bottoneStrati_ = new QPushButton(QStringLiteral("Editor Strati"), riga);
            bottoneStrati_->setObjectName(QStringLiteral("SpeedButton11"));
            connect(bottoneStrati_, &QPushButton::clicked, this, [this] { SpeedButton11Click(); });
            lr->addWidget(bottoneStrati_);
            lr->addStretch(1);
            form->addRow(Q(c.etichetta), riga);
            // Called with the value it already has, only to give the new button its state and its
            // tooltip.
            ImpostaEditorStrati(editorStrati_);
            continue;
        }
        const auto& imm = DidascalieImmagini();
        if (std::find(imm.begin(), imm.end(), c.nome) != imm.end()) {
            // The picture's caption with its "Allega immagine" button.
            auto* riga = new QWidget(form->parentWidget());
            auto* lr = new QHBoxLayout(riga);
            lr->setContentsMargins(0, 0, 0, 0);
            w->setParent(riga);
            lr->addWidget(w, 1);
            // A click on the caption opens the picture in the outside editor.
            w->setCursor(Qt::PointingHandCursor);
            w->setToolTip(QStringLiteral("Fare clic per aprire l'immagine nell'editor di immagini"));
            // A label has no click signal, so the click is caught in eventFilter, which finds the
            // caption by its object name.
            w->installEventFilter(this);
            auto* b = new QPushButton(QStringLiteral("Allega immagine"), riga);
            b->setObjectName(Q("Allega_" + c.nome));
            // The lambdas keep a copy of the name, since they run long after this loop has ended.
            const std::string nome = c.nome;
            connect(b, &QPushButton::clicked, this, [this, nome] { AllegaImmagine(nome); });
            lr->addWidget(b);
            // Only the captions listed in DidascalieImmaginiDxf get the second button, the others
            // accept bitmaps alone.
            if (std::find_if(DidascalieImmaginiDxf.begin(), DidascalieImmaginiDxf.end(),
                             [&](const char* n) { return c.nome == n; }) != DidascalieImmaginiDxf.end()) {
                auto* dxf = new QPushButton(QStringLiteral("Allega immagine da dxf"), riga);
                dxf->setObjectName(Q("AllegaDxf_" + c.nome));
                connect(dxf, &QPushButton::clicked, this, [this, nome] { AllegaImmagineDxf(nome); });
                lr->addWidget(dxf);
            }
            auto* x = new QPushButton(QStringLiteral("Cancella immagine"), riga);
            x->setObjectName(Q("Cancella_" + c.nome));
            connect(x, &QPushButton::clicked, this, [this, nome] {
                // Goes through Gestore, so what was typed in the other fields is read before the
                // panels are written again and is not lost.
                Gestore([this, nome](TPannelliOvrum& p) {
                    CancellaImmagine(CartelleRelazione.CartellaLavoro, p, nome);
                });
            });
            lr->addWidget(x);
            form->addRow(Q(c.etichetta), riga);
            continue;
        }
        if (const auto ft = std::find_if(FileTestoPannelli.begin(), FileTestoPannelli.end(),
                                         [&](const TFileTestoPannello& f) { return c.nome == f.righe; });
            ft != FileTestoPannelli.end()) {
            // The text box, then the button that loads a text file into it
            // and the name of the file loaded.
            form->addRow(Q(c.etichetta), w);
            auto* riga = new QWidget(form->parentWidget());
            auto* lr = new QHBoxLayout(riga);
            lr->setContentsMargins(0, 0, 0, 0);
            auto* b = new QPushButton(QStringLiteral("Allega file txt"), riga);
            b->setObjectName(QString::fromLatin1(ft->bottone));
            auto* nome = new QLabel(QStringLiteral("..."), riga);
            nome->setObjectName(QString::fromLatin1(ft->didascalia));
            lr->addWidget(b);
            lr->addWidget(nome, 1);
            // Name and label are captured for later: the button fills the text box called `righe`
            // and then writes the file's name in this label.
            const std::string righe = ft->righe;
            connect(b, &QPushButton::clicked, this, [this, righe, nome] { AllegaFileTesto(righe, nome); });
            form->addRow(riga);
            continue;
        }
        if (const auto fa = std::find_if(FileAzioni.begin(), FileAzioni.end(),
                                         [&](const TDescrFileAzione& f) { return c.nome == f.didascalia; });
            fa != FileAzioni.end()) {
            // The action's data file: its name, and the button that reads
            // one and copies it into the work folder.
            auto* riga = new QWidget(form->parentWidget());
            auto* lr = new QHBoxLayout(riga);
            lr->setContentsMargins(0, 0, 0, 0);
            w->setParent(riga);
            lr->addWidget(w, 1);
            auto* b = new QPushButton(QStringLiteral("Allega file"), riga);
            b->setObjectName(QString::fromLatin1(fa->bottone));
            // The descriptor is copied, so the button keeps the right action whatever becomes of
            // the iterator.
            const TDescrFileAzione d = *fa;
            connect(b, &QPushButton::clicked, this, [this, d] { AllegaFileAzione(d.azione); });
            lr->addWidget(b);
            form->addRow(Q(c.etichetta), riga);
            continue;
        }
        if (c.tipo == TTipoControllo::Schede &&
            std::find_if(PagineRinominabili.begin(), PagineRinominabili.end(),
                         [&](const char* n) { return c.nome == n; }) != PagineRinominabili.end()) {
            // The tabs, and below them the button that renames the page
            // shown (beside them it would take the tabs' room).
            form->addRow(Q(c.etichetta), w);
            auto* riga = new QWidget(form->parentWidget());
            auto* lr = new QHBoxLayout(riga);
            lr->setContentsMargins(0, 0, 0, 0);
            lr->addWidget(BottoneRinominaPagina(c.nome, riga));
            lr->addStretch(1);
            form->addRow(QString(), riga);
            continue;
        }
        if (c.nome == "CheckListBox6") {
            // The result views come from a folder of bitmaps.
            auto* b = new QPushButton(QStringLiteral("ALLEGA IMMAGINI"), form->parentWidget());
            b->setObjectName(QStringLiteral("SpeedButton74"));
            connect(b, &QPushButton::clicked, this, [this] {
                const auto cartella = vantor::dialoghi().ScegliCartella("Allega immagini", cartellaArchivio_);
                if (!cartella)
                    return;
                std::string errore;
                // Gestore calls the function before it returns, so capturing local variables by
                // reference is correct here. The message comes afterwards, when the controls
                // already show the result.
                Gestore([&](TPannelliOvrum& p) {
                    errore = AllegaVisteRisultati(*cartella, CartelleRelazione.CartellaLavoro, p, DatiRelazione());
                });
                if (!errore.empty())
                    vantor::dialoghi().Messaggio(errore, vantor::TTipoMessaggio::Errore);
            });
            form->addRow(b);
            // The ticks of every view at once, then the view chosen in the
            // list shown on its page.
            auto* riga = new QWidget(form->parentWidget());
            auto* lr = new QHBoxLayout(riga);
            lr->setContentsMargins(0, 0, 0, 0);
            const std::array<const char*, 3> nomi{"SpeedButton75", "SpeedButton76", "SpeedButton77"};
            const std::array<void (TFOvrum::*)(), 3> comandi{&TFOvrum::SpeedButton75Click, &TFOvrum::SpeedButton76Click,
                                                              &TFOvrum::SpeedButton77Click};
            // Names, commands and TestiSpuntaViste are read with the same index, so the three
            // lists must keep the same order and length.
            for (std::size_t i = 0; i < nomi.size(); ++i) {
                auto* s = new QPushButton(QString::fromUtf8(TestiSpuntaViste[i]), riga);
                s->setObjectName(QString::fromLatin1(nomi[i]));
                connect(s, &QPushButton::clicked, this, comandi[i]);
                lr->addWidget(s);
            }
            lr->addStretch(1);
            form->addRow(riga);
            // The row change reaches CheckListBox6Click with the new row, and -1 when the list has
            // no current one. While ScriviControlli refills the list, Gestore ignores the signal
            // because caricamento_ is true.
            connect(static_cast<QListWidget*>(w), &QListWidget::currentRowChanged, this, &TFOvrum::CheckListBox6Click);
            w->setToolTip(QStringLiteral("Doppio clic per aprire l'immagine della vista nell'editor di immagini"));
            connect(static_cast<QListWidget*>(w), &QListWidget::itemDoubleClicked, this,
                    [this, w](QListWidgetItem* it) { ApriVistaClick(static_cast<QListWidget*>(w)->row(it)); });
        }
        if (const auto tm = std::find_if(TipiMaterialePannello.begin(), TipiMaterialePannello.end(),
                                         [&](const TTipoMaterialePannello& t) { return c.nome == t.lista; });
            tm != TipiMaterialePannello.end()) {
            // The list, then its commands: the project's materials listed
            // again, the selected one taken out of the report.
            form->addRow(w);
            auto* riga = new QWidget(form->parentWidget());
            auto* lr = new QHBoxLayout(riga);
            lr->setContentsMargins(0, 0, 0, 0);
            // Copies of the list's name and of the material kind for the handlers below, which
            // serve one list each.
            const std::string lista = tm->lista;
            auto* aggiungi = new QPushButton(QStringLiteral("Aggiungi"), riga);
            aggiungi->setObjectName(QString::fromLatin1(tm->aggiungi));
            aggiungi->setToolTip(QStringLiteral("Apre l'editor dei materiali di questo tipo del progetto; "
                                                "alla conferma la lista li elenca tutti"));
            const vantor2::TTipoMateriale tipo = tm->tipo;
            connect(aggiungi, &QPushButton::clicked, this, [this, lista, tipo] {
                // The project's table edited in the materials editor; the
                // list refilled from it only when the editor is confirmed.
                TDialogoMateriali editor(editori_.Materiali, tipo, this);
                if (editor.exec() != QDialog::Accepted)
                    return;
                editori_.Materiali = editor.Materiali();
                Gestore([this, lista](TPannelliOvrum& p) { AggiungiMateriali(p, editori_.Materiali, lista); });
            });
            auto* elimina = new QPushButton(QStringLiteral("Elimina"), riga);
            elimina->setObjectName(QString::fromLatin1(tm->elimina));
            elimina->setToolTip(QStringLiteral("Toglie dalla relazione il materiale selezionato"));
            elimina->setEnabled(false);
            connect(elimina, &QPushButton::clicked, this, [this, lista] {
                std::string motivo;
                // The handler leaves a reason when the material is not taken out. It is shown only
                // after Gestore has written the controls again.
                Gestore([&](TPannelliOvrum& p) { motivo = EliminaMateriale(p, DatiRelazione(), lista); });
                if (!motivo.empty())
                    vantor::dialoghi().Messaggio(motivo, vantor::TTipoMessaggio::Informazione);
            });
            connect(static_cast<QListWidget*>(w), &QListWidget::itemClicked, this, [this, lista] {
                Gestore([lista](TPannelliOvrum& p) { SelezionaMateriale(p, lista); });
            });
            // The two buttons are not in the descriptor table, so LeggiControlli does not read
            // them. Registering them here lets ScriviControlli enable them by name.
            controlli_[tm->aggiungi] = aggiungi;
            controlli_[tm->elimina] = elimina;
            lr->addWidget(aggiungi);
            lr->addWidget(elimina);
            lr->addStretch(1);
            form->addRow(riga);
            continue;
        }
        // These kinds draw their own text inside the widget, and a label in front would repeat it.
        // A descriptor with an empty label also gets the whole row.
        const bool soloCampo = c.tipo == TTipoControllo::Etichetta || c.tipo == TTipoControllo::Spunta ||
                               c.tipo == TTipoControllo::Opzione || c.tipo == TTipoControllo::Gruppo ||
                               c.etichetta.empty();
        if (soloCampo)
            form->addRow(w);
        else
            form->addRow(Q(c.etichetta), w);
    }
    // The elevations' pages are renamed from a button on each.
    for (const char* n : PagineRinominabili)
        if (std::string(n).rfind("TabSheet", 0) == 0 && moduli.count(n)) {
            // The renameable names cover tab bars, already served in the loop above, and pages
            // that begin with "TabSheet". The test for the name in `moduli` comes first, since
            // looking up a missing one would return a null form.
            QFormLayout* form = moduli[n];
            auto* riga = new QWidget(form->parentWidget());
            auto* lr = new QHBoxLayout(riga);
            lr->setContentsMargins(0, 0, 0, 0);
            lr->addWidget(BottoneRinominaPagina(n, riga));
            lr->addStretch(1);
            form->addRow(QString(), riga);
        }
    // Rows of command buttons below a page's or a panel's fields.
    using TComando = std::tuple<std::string, const char*, std::function<void()>>;
    // Adds one row of buttons to the form of a page or panel and registers each in controlli_.
    // That registration is what lets ScriviControlli disable the attachment buttons together with
    // their list. The name of the form must already be in `moduli`.
    auto bottoni = [&](const std::string& modulo, const std::vector<TComando>& comandi) {
        QFormLayout* form = moduli[modulo];
        auto* riga = new QWidget(form->parentWidget());
        auto* lr = new QHBoxLayout(riga);
        lr->setContentsMargins(0, 0, 0, 0);
        for (const auto& [nome, testo, f] : comandi) {
            auto* b = new QPushButton(QString::fromUtf8(testo), riga);
            b->setObjectName(Q(nome));
            connect(b, &QPushButton::clicked, this, f);
            lr->addWidget(b);
            controlli_[nome] = b;
        }
        lr->addStretch(1);
        form->addRow(riga);
    };
    // The structural designer and the works director often are the
    // designer: their data copied from the designer's page.
    for (const auto& [pagina, nome] : {std::pair{"TabSheet42", "SpeedButton34"}, {"TabSheet43", "SpeedButton16"}})
        bottoni(pagina, {{nome, "Copia dati da progettista", [this, pg = std::string(pagina)] {
                              // The page's name is copied into a string inside the lambda, so the
                              // handler does not depend on the loop variable.
                              Gestore([&](TPannelliOvrum& p) { CopiaDatiProgettista(p, pg); });
                          }}});
    // Each infill page renamed from its button.
    for (const char* pagina : PagineTamponamenti)
        bottoni(pagina, {{std::string("SpeedButton78_") + pagina, "Cambia nome tamponamento", [this, pg = std::string(pagina)] {
                              // The controls are read first so that the question proposes the
                              // current name: for a page, Testo(pg) is the title of its tab as
                              // LeggiControlli stores it.
                              LeggiControlli();
                              const auto nome = vantor::dialoghi().InputBox(S(windowTitle()), DomandaNomeTamponamento,
                                                                            pannelli_.Testo(pg));
                              if (nome && !nome->empty())
                                  Gestore([&](TPannelliOvrum& p) { RinominaTamponamento(p, pg, *nome); });
                          }}});
    // The project's seismic zone chosen again.
    bottoni("TabSheetSisma", {{"SpeedButton37", "Importa la Zona Sismica", [this] {
                                   Gestore([](TPannelliOvrum& p) { SpeedButton37Click(p, DatiRelazione()); });
                               }}});
    // The further attachments of "Altro".
    bottoni("Pan_Alleg",
            {{"SpeedButton3", "Aggiungi allegato",
              [this] {
                  // Only a cancelled question stops here. An empty answer still reaches
                  // AggiungiAllegato.
                  const auto nome = vantor::dialoghi().InputBox("OvrumCompiler", DomandaNomeAllegato, "");
                  if (nome)
                      Gestore([&](TPannelliOvrum& p) { AggiungiAllegato(p, *nome); });
              }},
             {"SpeedButton35", "Rinomina allegato",
              [this] {
                  // The choice in ListBox7 is tested in pannelli_, so the list must be read first.
                  // Without a chosen attachment no question is asked.
                  LeggiControlli();
                  if (pannelli_.Indice("ListBox7") < 0)
                      return;
                  const auto nome =
                      vantor::dialoghi().InputBox("OvrumCompiler", DomandaNomeAllegato, pannelli_.VoceScelta("ListBox7"));
                  if (nome)
                      Gestore([&](TPannelliOvrum& p) { RinominaAllegato(p, *nome); });
              }},
             {"SpeedButton36", "Elimina allegato", [this] {
                  // The same order as for renaming: read, then test the choice, so that the
                  // modified mark is not set when nothing is chosen.
                  LeggiControlli();
                  if (pannelli_.Indice("ListBox7") >= 0)
                      Gestore([](TPannelliOvrum& p) { EliminaAllegato(p); });
              }}});
    // The commands of the further interferences.
    {
        QFormLayout* form = moduli["TabSheetInterfAltro"];
        auto* riga = new QWidget(form->parentWidget());
        auto* lr = new QHBoxLayout(riga);
        lr->setContentsMargins(0, 0, 0, 0);
        // Unlike `bottoni` above, this helper does not register its buttons in controlli_, so
        // ScriviControlli does not change their state.
        auto b = [&](const char* nome, const char* testo, std::function<void()> f) {
            auto* p = new QPushButton(QString::fromUtf8(testo), riga);
            p->setObjectName(QString::fromLatin1(nome));
            connect(p, &QPushButton::clicked, this, std::move(f));
            lr->addWidget(p);
        };
        b("ToolButton13", "Inserisci interferenza", [this] {
            const auto nome = vantor::dialoghi().InputBox(S(windowTitle()), "Inserire in nome dell'interferenza", "");
            if (!nome || nome->empty())
                return;
            // A refused insertion is told from inside the handler. Gestore still writes the
            // controls again and sets the modified mark afterwards.
            Gestore([this, n = *nome](TPannelliOvrum& p) {
                if (!InserisciInterferenza(p, DatiRelazione(), n))
                    vantor::dialoghi().Messaggio(TestoMaxInterferenze, vantor::TTipoMessaggio::Informazione);
            });
        });
        b("ToolButton14", "Modifica interferenza", [this] {
            // The title proposed is read straight from the tab bar. With no interference the index
            // is -1 and no question is asked.
            const auto* t = static_cast<QTabBar*>(controlli_["TabControl5"]);
            if (t->currentIndex() < 0)
                return;
            const auto nome =
                vantor::dialoghi().InputBox(S(windowTitle()), "Modifica dell'interferenza:", S(t->tabText(t->currentIndex())));
            if (nome)
                Gestore([n = *nome](TPannelliOvrum& p) { RinominaInterferenza(p, n); });
        });
        b("ToolButton15", "Elimina interferenza",
          [this] { Gestore([](TPannelliOvrum& p) { EliminaInterferenza(p, DatiRelazione()); }); });
        lr->addStretch(1);
        form->addRow(riga);
    }
    // The responsibilities grid with its commands.
    {
        QWidget* c = corpo["Pan_RespComp"];
        auto* l = static_cast<QVBoxLayout*>(c->layout());
        griglia_ = new QTableWidget(0, 3, c);
        griglia_->setObjectName(QStringLiteral("StringGridEx1"));
        griglia_->setHorizontalHeaderLabels({QStringLiteral("Argomento"), QStringLiteral("Committente"),
                                             QStringLiteral("Progettista")});
        griglia_->setColumnWidth(0, 220);
        griglia_->setColumnWidth(1, 70);
        griglia_->setColumnWidth(2, 60);
        griglia_->setMinimumHeight(300);
        griglia_->setSelectionBehavior(QAbstractItemView::SelectRows);
        griglia_->setSelectionMode(QAbstractItemView::SingleSelection);
        griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->addWidget(griglia_);
        // itemChanged is also emitted when the code changes a tick or a background colour. Without
        // the test on caricamento_, the colouring in ControllaTabellaCompetenze would start this
        // handler again and again.
        connect(griglia_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) {
            if (caricamento_)
                return;
            ControllaTabellaCompetenze();
            Modificato();
        });
        notaComp_ = new QLabel(QString::fromUtf8(TestoArgomentoNonAssegnato), c);
        notaComp_->setObjectName(QStringLiteral("StaticText1"));
        notaComp_->setStyleSheet(QStringLiteral("color: red;"));
        notaComp_->setVisible(false);
        l->addWidget(notaComp_);
        auto* bottoni = new QHBoxLayout();
        auto b = [&](const char* nome, const char* testo, void (TFOvrum::*f)()) {
            auto* p = new QPushButton(QString::fromUtf8(testo), c);
            p->setObjectName(QString::fromLatin1(nome));
            connect(p, &QPushButton::clicked, this, [this, f] { (this->*f)(); });
            bottoni->addWidget(p);
        };
        b("ToolButton5", "Inserisci argomento", &TFOvrum::InserisciArgomento);
        b("ToolButton19", "Elimina argomento", &TFOvrum::EliminaArgomento);
        b("ToolButton6", "Modifica argomento", &TFOvrum::ModificaArgomento);
        bottoni->addStretch(1);
        l->addLayout(bottoni);
    }
    // The stretch goes in last, below the tabs, the grid and the buttons, so that they stay at the
    // top of a tall panel.
    for (auto& [nome, c] : corpo) static_cast<QVBoxLayout*>(c->layout())->addStretch(1);
    // The choices that enable, tick or fill other controls.
    connect(gruppi_["RadioGroup1"], &QButtonGroup::idClicked, this, [this](int) {
        // The choice of RadioGroup6 is passed counted from 1: no choice is -1 and gives 0, the
        // first entry gives 1.
        Gestore([this](TPannelliOvrum& p) { RadioGroup1Click(p, p.Indice("RadioGroup6") + 1); });
    });
    for (const char* spin : {"SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4", "SpinEdit6"}) {
        const std::string n = spin;
        // valueChanged is also emitted when ScriviControlli sets the number. Gestore returns at
        // once in that case, so the pages are changed only by the user's own change.
        connect(static_cast<QSpinBox*>(controlli_[n]), &QSpinBox::valueChanged, this,
                [this, n](int) { Gestore([this, n](TPannelliOvrum& p) { CambiaNumeroPagine(p, DatiRelazione(), n); }); });
    }
    // A strata column chosen: its text (asked before a text is replaced)
    // and its drawing on the strata page shown.
    connect(static_cast<QComboBox*>(controlli_["ComboBox9"]), &QComboBox::activated, this,
            [this](int) { ComboBox9Change(); });
    // The three limits of the largest aggregate, beside its size.
    controlli_["SpinEdit7"]->setToolTip(
        QStringLiteral("Dimensione massima dell'aggregato:\n- non oltre 1/4 della dimensione minima dell'elemento;\n"
                       "- minore dell'interferro tra le barre meno 5 mm;\n- non oltre 1.3 volte il copriferro."));
    for (const char* n : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox13"}) {
        const std::string spunta = n;
        // toggled follows both the user and the code, clicked only the user. Both are correct
        // here, since ScriviControlli sets the ticks while caricamento_ makes Gestore do nothing.
        connect(static_cast<QCheckBox*>(controlli_[spunta]), &QCheckBox::toggled, this,
                [this, spunta] { Gestore([spunta](TPannelliOvrum& p) { SpuntaTipoMateriale(p, spunta); }); });
    }
    for (const char* n : {"CheckBox48", "CheckBox49"}) {
        const std::string spunta = n;
        connect(static_cast<QCheckBox*>(controlli_[spunta]), &QCheckBox::toggled, this,
                [this, spunta] { Gestore([spunta](TPannelliOvrum& p) { SpuntaMalta(p, spunta); }); });
    }
    connect(gruppi_["RadioGroup5"], &QButtonGroup::idClicked, this,
            [this](int) { Gestore([](TPannelliOvrum& p) { RadioGroup5Click(p); }); });
    connect(static_cast<QCheckBox*>(controlli_["CheckBox6"]), &QCheckBox::clicked, this,
            [this] { Gestore([](TPannelliOvrum& p) { CheckBox6Click(p); }); });
    connect(static_cast<QComboBox*>(controlli_["ComboBox2"]), &QComboBox::activated, this,
            [this] { Gestore([](TPannelliOvrum& p) { ComboBox2Change(p, DatiRelazione().normativa); }); });
    connect(static_cast<QSpinBox*>(controlli_["SpinEdit5"]), &QSpinBox::valueChanged, this,
            [this](int) { Gestore([](TPannelliOvrum& p) { SpinEdit5Change(p); }); });
    for (const auto& spunta : SpunteVerificheSLE())
        connect(static_cast<QCheckBox*>(controlli_[spunta]), &QCheckBox::clicked, this,
                [this, spunta] { Gestore([spunta](TPannelliOvrum& p) { SpuntaVerificaSLE(p, spunta); }); });
    connect(gruppi_["RadioGroup4"], &QButtonGroup::idClicked, this,
            [this](int) { Gestore([](TPannelliOvrum& p) { RadioGroup4Click(p); }); });
    for (const char* n : {"RadioButton1", "RadioButton2"})
        connect(static_cast<QRadioButton*>(controlli_[n]), &QRadioButton::clicked, this,
                [this] { Gestore([](TPannelliOvrum& p) { TipoAnalisiClick(p); }); });
    connect(gruppi_["RadioGroup9"], &QButtonGroup::idClicked, this,
            [this](int) { Gestore([](TPannelliOvrum& p) { TipoAnalisiClick(p); }); });
    // The lists are written again by the handlers: never from inside the
    // signal of one of their items.
    connect(static_cast<QListWidget*>(controlli_["CheckListBox2"]), &QListWidget::itemChanged, this,
            [this](QListWidgetItem* it) {
                if (caricamento_)
                    return;
                // The row is taken now, because the item may no longer exist later: Gestore ends
                // in ScriviControlli, which clears the list and deletes its items. The zero timer
                // runs the handler once the signal of this item has returned.
                const int voce = it->listWidget()->row(it);
                QTimer::singleShot(0, this, [this, voce] {
                    Gestore([voce](TPannelliOvrum& p) { CheckListBox2ClickCheck(p, voce); });
                });
            });
    connect(static_cast<QListWidget*>(controlli_["CheckListBox15"]), &QListWidget::itemChanged, this, [this] {
        if (!caricamento_)
            QTimer::singleShot(0, this, [this] { Gestore([](TPannelliOvrum& p) { CheckListBox15Click(p); }); });
    });
    // The "altro" entry of a building-type list takes the name typed.
    for (const char* n : {"ListBox1", "ListBox9", "ListBox8"})
        connect(static_cast<QListWidget*>(controlli_[n]), &QListWidget::itemClicked, this, [this, lista = std::string(n)] {
            if (!caricamento_)
                QTimer::singleShot(0, this, [this, lista] { VoceAltroClick(lista); });
        });
    // The seismic page's spectrum coefficients follow its soil, topography,
    // damping, behaviour factors and zone.
    for (const char* n : {"Edit_Q", "Edit_q0", "Edit_qz", "Edit_Smorz"}) {
        auto* e = static_cast<QLineEdit*>(controlli_[n]);
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            // editingFinished is also emitted when the field merely loses the focus. isModified is
            // true only after typing, so moving through the fields with Tab neither recalculates
            // the coefficients nor marks the report as modified.
            if (!e->isModified())
                return;
            e->setModified(false);
            Gestore([](TPannelliOvrum& p) { aggiornaInterfaccia_DM2008(p); });
        });
    }
    for (const char* n : {"cmbSuoloFond", "ComboImport", "cmbZona"})
        connect(static_cast<QComboBox*>(controlli_[n]), &QComboBox::activated, this,
                [this] { Gestore([](TPannelliOvrum& p) { aggiornaInterfaccia_DM2008(p); }); });
}

// Returns true only when a name was written. Choosing another entry, cancelling the question or
// leaving it empty changes nothing and does not set the modified mark.
bool TFOvrum::VoceAltroClick(const std::string& lista)
{
    LeggiControlli();
    if (!VoceAltroScelta(pannelli_, lista))
        return false;
    const auto nome = vantor::dialoghi().InputBox(S(windowTitle()), DomandaSottosistema, VoceAltroTipologie);
    if (!nome || nome->empty())
        return false;
    Gestore([&](TPannelliOvrum& p) { NomeVoceAltro(p, lista, *nome); });
    return true;
}

// The common path of a command. The controls are read first, so that the texts typed since the
// last reading survive, then `g` changes pannelli_ and everything is written back. A function
// passed here must change pannelli_ and not the widgets, whose content is replaced right after.
// The modified mark is set even when `g` changes nothing, so a caller that may do nothing tests
// before calling. Calls made while the controls are being written are ignored.
void TFOvrum::Gestore(const std::function<void(TPannelliOvrum&)>& g)
{
    if (caricamento_)
        return;
    LeggiControlli();
    g(pannelli_);
    ScriviControlli();
    Modificato();
}

std::filesystem::path TFOvrum::FileCompetenze() const
{
    // Without a folder set for the program, the list is kept beside the executable. CartellaOrdini
    // follows the same rule, so the two stay together.
    const fs::path c = cartellaProgramma_.empty() ? fs::path(S(QCoreApplication::applicationDirPath())) : cartellaProgramma_;
    return c / FileListaCompetenze;
}

// Rebuilds RespComp from the grid, which is the version in force while the window is open. The
// vectors end with one empty place beyond NumArg: 14 rows give NumArg 14 and 15 elements.
void TFOvrum::GrigliaCompetenzeInRecord()
{
    TRespComp c;
    c.NumArg = griglia_->rowCount();
    for (int i = 0; i < c.NumArg; ++i) {
        const QTableWidgetItem* a = griglia_->item(i, 0);
        // Topics are cut at 50 here. Those typed by the user have already passed
        // ArgomentoTroppoLungo, so this covers texts that came from elsewhere. A missing cell
        // counts as an empty topic.
        c.Argomento.push_back(Corta(a ? S(a->text()) : std::string(), 50));
        for (int k = 1; k <= 2; ++k) {
            const QTableWidgetItem* it = griglia_->item(i, k);
            (k == 1 ? c.Committente : c.Progettista).push_back(it && it->checkState() == Qt::Checked);
        }
    }
    c.Argomento.emplace_back();
    c.Committente.push_back(false);
    c.Progettista.push_back(false);
    RespComp = std::move(c);
}

void TFOvrum::RecordInGrigliaCompetenze()
{
    // The guard stays up while the rows are filled. Otherwise the first item set would start the
    // check, which reads the half-filled grid back into RespComp, the very record being shown.
    caricamento_ = true;
    griglia_->setRowCount(std::max(0, RespComp.NumArg));
    for (int i = 0; i < RespComp.NumArg; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // NumArg may be larger than the vectors: a missing topic is shown empty and a missing tick
        // as not set, and nothing is read past the end.
        const std::string argomento = k < RespComp.Argomento.size() ? RespComp.Argomento[k] : "";
        griglia_->setItem(i, 0, new QTableWidgetItem(Q(argomento)));
        // A topic the code gives to one party keeps its assignment.
        const bool fisso = ArgomentoAssegnatoFisso(argomento);
        for (int c = 1; c <= 2; ++c) {
            const auto& v = c == 1 ? RespComp.Committente : RespComp.Progettista;
            auto* it = new QTableWidgetItem();
            // Without the enabled flag the tick of a fixed topic is drawn but cannot be changed.
            it->setFlags(fisso ? Qt::ItemIsSelectable : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            if (fisso)
                it->setToolTip(QStringLiteral("Argomento assegnato dalla norma: non si cambia"));
            it->setCheckState(k < v.size() && v[k] ? Qt::Checked : Qt::Unchecked);
            griglia_->setItem(i, c, it);
        }
    }
    // The guard is lowered before the check, which reads the complete grid and raises the guard
    // again for its own colouring.
    caricamento_ = false;
    ControllaTabellaCompetenze();
}

void TFOvrum::ControllaTabellaCompetenze()
{
    GrigliaCompetenzeInRecord();
    // The row of a topic without a party, or a negative value when there is none. No row then
    // matches it, so all turn white and the note is hidden.
    const int rossa = ArgomentoNonAssegnato(RespComp);
    // The earlier value is put back at the end instead of false, so that a caller that is itself
    // loading stays guarded.
    const bool prima = caricamento_;
    caricamento_ = true;
    for (int i = 0; i < griglia_->rowCount(); ++i)
        for (int c = 0; c < 3; ++c)
            if (QTableWidgetItem* it = griglia_->item(i, c))
                it->setBackground(i == rossa ? QColor(Qt::red) : QColor(Qt::white));
    caricamento_ = prima;
    notaComp_->setVisible(rossa >= 0);
}

void TFOvrum::InserisciArgomento()
{
    const int riga = griglia_->rowCount();
    const auto nome = vantor::dialoghi().InputBox(S(windowTitle()), "Inserire il nome dell'argomento", "Altro");
    if (!nome)
        return;
    // A topic too long is refused with its reason and not shortened, so the user sees what must
    // change.
    if (const std::string motivo = ArgomentoTroppoLungo(*nome); !motivo.empty()) {
        vantor::dialoghi().Messaggio(motivo, vantor::TTipoMessaggio::Errore);
        return;
    }
    GrigliaCompetenzeInRecord();
    // The new topic takes the place of the empty last element, which moves one on. With 14 rows it
    // goes in at index 14 and the empty place becomes 15. All three vectors must receive it, or
    // ticks and topics would no longer match.
    RespComp.Argomento.insert(RespComp.Argomento.begin() + riga, *nome);
    RespComp.Committente.insert(RespComp.Committente.begin() + riga, false);
    RespComp.Progettista.insert(RespComp.Progettista.begin() + riga, false);
    ++RespComp.NumArg;
    RecordInGrigliaCompetenze();
    griglia_->selectRow(riga);
    Modificato();
}

void TFOvrum::EliminaArgomento()
{
    const int riga = griglia_->currentRow();
    if (riga < 0 || riga >= griglia_->rowCount())
        return;
    // A topic whose assignment is fixed cannot be deleted either, and the command then does
    // nothing.
    if (const QTableWidgetItem* a = griglia_->item(riga, 0); a && ArgomentoAssegnatoFisso(S(a->text())))
        return;
    griglia_->removeRow(riga);
    // Removing a row emits no itemChanged, so the check is called here. It also brings RespComp up
    // to date with the rows left.
    ControllaTabellaCompetenze();
    Modificato();
}

void TFOvrum::ModificaArgomento()
{
    const int riga = griglia_->currentRow();
    // The 14 default topics keep their texts.
    if (riga < 14 || riga >= griglia_->rowCount())
        return;
    QTableWidgetItem* it = griglia_->item(riga, 0);
    const auto nome = vantor::dialoghi().InputBox(S(windowTitle()), "Modificare l'argomento", it ? S(it->text()) : "");
    if (!nome)
        return;
    if (const std::string motivo = ArgomentoTroppoLungo(*nome); !motivo.empty()) {
        vantor::dialoghi().Messaggio(motivo, vantor::TTipoMessaggio::Errore);
        return;
    }
    // The new text changes neither tick, but the check is still needed to copy it into RespComp.
    it->setText(Q(*nome));
    ControllaTabellaCompetenze();
    Modificato();
}

// Returns true only when the text was loaded. The file's name goes into the label after the box is
// filled, so a refused file leaves the name shown before.
bool TFOvrum::AllegaFileTesto(const std::string& righe, QLabel* didascalia)
{
    const auto scelto = vantor::dialoghi().ScegliFileDaAprire(
        "Allega file txt", {{"Documenti di testo (*.txt)", {"*.txt"}}}, cartellaArchivio_);
    if (!scelto)
        return false;
    // Read apart: a file refused leaves the box and the modified mark alone.
    TPannelliOvrum letto;
    const std::string errore = CaricaFileTesto(letto, righe, *scelto);
    if (!errore.empty()) {
        vantor::dialoghi().Messaggio(errore, vantor::TTipoMessaggio::Errore);
        return false;
    }
    // Only the lines of this box are taken from the separate object, the other fields keep what
    // Gestore has just read from the window.
    Gestore([&](TPannelliOvrum& p) { p.Righe[righe] = letto.Linee(righe); });
    didascalia->setText(Q(scelto->filename().string()));
    return true;
}

bool TFOvrum::ComboBox9Change()
{
    LeggiControlli();
    const int c = pannelli_.Indice("ComboBox9");
    // The combo counts from 0 and getColonna from 1: index 0 reads column 1, and the last index
    // accepted is numColonne() - 1.
    if (c < 0 || c >= editori_.Strati.numColonne())
        return false;
    const auto nuovo = TestoStratigrafia(editori_.Strati.getColonna(c + 1));
    const auto& attuale = pannelli_.Linee("RichEdit20");
    // A box that holds only empty lines counts as empty, and its text is replaced without a
    // question.
    bool vuoto = true;
    for (const auto& l : attuale) vuoto = vuoto && l.empty();
    // Three cases, in order: the same text gives false without a question, an empty box gives true
    // without a question, a different text is replaced only after "Si". Refusing keeps the text
    // but still chooses the column and its drawing.
    const bool testo = attuale != nuovo &&
                       (vuoto || vantor::dialoghi().Domanda("Sostituire il testo delle caratteristiche geologiche con "
                                                            "quello della colonna " +
                                                            editori_.Strati.getColonna(c + 1).Nome + "?") ==
                                     vantor::TRisposta::Si);
    std::string disegno;
    Gestore([&](TPannelliOvrum& p) { disegno = ScegliColonnaStratigrafica(p, DatiRelazione(), editori_, testo); });
    // The model is known only while showModal runs. Without it the column is chosen but no drawing
    // is written, and the same holds when the handler gives no file name.
    if (!disegno.empty() && InputMovraRelazione != nullptr) {
        try {
            SalvaDisegnoColonnaStratigrafica(*InputMovraRelazione, editori_.Strati.getColonna(c + 1),
                                             CartelleRelazione.CartellaLavoro / disegno);
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    }
    return true;
}

void TFOvrum::ImpostaEditorStrati(TEditorStratiModello editor)
{
    // An empty function is allowed and means that no editor is available: the button is disabled
    // and its tooltip tells why. The button may not exist yet, so it is tested before use.
    editorStrati_ = std::move(editor);
    if (!bottoneStrati_)
        return;
    bottoneStrati_->setEnabled(static_cast<bool>(editorStrati_));
    bottoneStrati_->setToolTip(
        editorStrati_ ? QStringLiteral("Modifica le colonne stratigrafiche del modello e le rilegge nella relazione")
                      : QString::fromUtf8(TestoEditorStratiNonAttivo));
}

bool TFOvrum::SpeedButton11Click()
{
    if (!editorStrati_ || InputMovraRelazione == nullptr)
        return false;
    // The record must hold what was typed before the strata are read again, since VarToEdit at the
    // end writes all the fields from the record.
    EditToVar();
    bool cambiati = false;
    try {
        // An exception is told and `cambiati` stays false, so the report is left as it was.
        cambiati = editorStrati_();
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
    // Brings this window back in front after the editor, whether or not something changed there.
    raise();
    activateWindow();
    if (!cambiati)
        return false;
    TOvrum& r = DatiRelazione();
    TStratiFondazioni st;
    try {
        // Read into a separate object, so a failure leaves both the record and the controls
        // untouched.
        st = StratiSottoLeFondazioni(*InputMovraRelazione, CartelleRelazione, r);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    bool conTesto = false;
    for (const auto& l : r.DescrCarGeo) conTesto = conTesto || !l.empty();
    // The question is asked only when the new text differs and there is some text to lose. If all
    // the present lines are empty the new text goes in directly.
    const bool testo = st.Testo != r.DescrCarGeo &&
                       (!conTesto || vantor::dialoghi().Domanda(TestoSostituireGeologia) == vantor::TRisposta::Si);
    // False means that nothing is to be shown again. The fields are then not rewritten and the
    // mark is not set.
    if (!AggiornaStratiRelazione(r, editori_, st, testo))
        return false;
    VarToEdit();
    Modificato();
    return true;
}

QPushButton* TFOvrum::BottoneRinominaPagina(const std::string& pagina, QWidget* genitore)
{
    auto* b = new QPushButton(QStringLiteral("Rinomina pagina"), genitore);
    b->setObjectName(Q("Rinomina_" + pagina));
    connect(b, &QPushButton::clicked, this, [this, pagina] { RinominaPaginaClick(pagina); });
    return b;
}

// Serves two kinds of page under one command. A name beginning with "TabSheet" is a page of a tab
// widget and its title is read from the tab, any other name is a tab bar whose current tab is
// renamed. Returns true only when RinominaPagina accepted the name.
bool TFOvrum::RinominaPaginaClick(const std::string& pagina)
{
    LeggiControlli();
    std::string attuale;
    if (pagina.rfind("TabSheet", 0) == 0) {
        const auto it = pagine_.find(pagina);
        if (it == pagine_.end())
            return false;
        attuale = S(it->second.first->tabText(it->second.second));
    } else {
        const int k = pannelli_.Indice(pagina);
        const auto& tabs = pannelli_.VociDi(pagina);
        if (k < 0 || k >= static_cast<int>(tabs.size()))
            return false;
        attuale = tabs[static_cast<std::size_t>(k)];
    }
    const auto nome = vantor::dialoghi().InputBox(S(windowTitle()), "Nuovo nome della pagina:", attuale);
    // Confirming the proposed name without a change counts as a cancel, so the report is not
    // marked as modified.
    if (!nome || *nome == attuale)
        return false;
    bool fatto = false;
    Gestore([&](TPannelliOvrum& p) { fatto = RinominaPagina(p, pagina, *nome); });
    return fatto;
}

bool TFOvrum::AllegaFileAzione(TFileAzione azione)
{
    // The search result is used without a test, so `azione` must be one of those in FileAzioni.
    // The buttons pass it from that same table.
    const auto& d = *std::find_if(FileAzioni.begin(), FileAzioni.end(),
                                  [&](const TDescrFileAzione& x) { return x.azione == azione; });
    // Cancelling keeps the file attached before.
    const auto scelto = vantor::dialoghi().ScegliFileDaAprire("Allega file", {{d.filtro, {d.maschera}}},
                                                              cartellaArchivio_);
    if (!scelto)
        return false;
    // Read apart: a file refused leaves the page and the modified mark alone.
    LeggiControlli();
    // A full copy of the panels, because the attachment may change several values. It takes the
    // place of pannelli_ only if no error came back.
    TPannelliOvrum letto = pannelli_;
    // The prefix ovrum:: is needed: inside the class the plain name would mean this method and not
    // the free function.
    const std::string errore = ovrum::AllegaFileAzione(letto, azione, *scelto, CartelleRelazione.CartellaLavoro);
    if (!errore.empty()) {
        vantor::dialoghi().Messaggio(errore, vantor::TTipoMessaggio::Errore);
        return false;
    }
    Gestore([&](TPannelliOvrum& p) { p = std::move(letto); });
    return true;
}

bool TFOvrum::AllegaImmagineDxf(const std::string& didascalia)
{
    auto* etichetta = qobject_cast<QLabel*>(Controllo(didascalia));
    if (!etichetta)
        return false;
    const auto scelto = vantor::dialoghi().ScegliFileDaAprire(
        "Allega immagine da dxf", {{"DXF versione 14 (*.dxf)", {"*.dxf"}}}, cartellaArchivio_);
    if (!scelto)
        return false;
    // The drawing is drawn straight at the pictures' largest side, 600
    // pixels: a drawing has no size of its own to keep or to fit.
    TFDxfReader lettore(this);
    // The result of each step is tested before the caption changes, so the caption names a picture
    // only when it was written.
    if (!lettore.ApriDxf(*scelto))
        return false;
    // The picture takes the drawing's name with a new extension: "pianta.dxf" is kept as
    // "pianta.bmp" in the work folder.
    const std::string nome = scelto->stem().string() + ".bmp";
    const auto copia = FileDiLavoro(CartelleRelazione.CartellaLavoro, nome);
    if (!copia || !lettore.SalvaImmagine(*copia, 600))
        return false;
    etichetta->setText(Q(nome));
    Modificato();
    return true;
}

bool TFOvrum::ApriImmagineClick(const std::string& didascalia)
{
    auto* etichetta = qobject_cast<QLabel*>(Controllo(didascalia));
    if (!etichetta)
        return false;
    // The caption is read from an archive: only a plain name inside the work
    // folder is opened, and the platform's opener hands it over as one
    // argument, never through a shell.
    const auto file = FileDiLavoro(CartelleRelazione.CartellaLavoro, S(etichetta->text()));
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec))
        return false;
    return vantor::EsegueEditor(*file, false);
}

void TFOvrum::SpeedButton75Click()
{
    Gestore([](TPannelliOvrum& p) { SpuntaViste(p, TSpuntaViste::Tutte); });
}

void TFOvrum::SpeedButton76Click()
{
    Gestore([](TPannelliOvrum& p) { SpuntaViste(p, TSpuntaViste::Nessuna); });
}

void TFOvrum::SpeedButton77Click()
{
    Gestore([](TPannelliOvrum& p) { SpuntaViste(p, TSpuntaViste::Inverti); });
}

void TFOvrum::CheckListBox6Click(int riga)
{
    // ScegliVista receives the row from the signal, because the position in a check list is not
    // among the values LeggiControlli stores.
    Gestore([this, riga](TPannelliOvrum& p) { ScegliVista(p, DatiRelazione(), riga); });
}

bool TFOvrum::ApriVistaClick(int riga)
{
    // The names come from pannelli_, as of the last reading or writing of the controls, and each
    // entry is the name of a file in the work folder.
    const auto& viste = pannelli_.VociDi("CheckListBox6");
    if (riga < 0 || riga >= static_cast<int>(viste.size()))
        return false;
    const auto file = FileDiLavoro(CartelleRelazione.CartellaLavoro, viste[static_cast<std::size_t>(riga)]);
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec))
        return false;
    return vantor::EsegueEditor(*file, false);
}

bool TFOvrum::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The release of the left button opens the picture. Returning true stops the event there. The
    // other events, and those of other widgets, go on to the dialog.
    if (evento->type() == QEvent::MouseButtonRelease) {
        const auto* e = static_cast<QMouseEvent*>(evento);
        if (e->button() == Qt::LeftButton && qobject_cast<QLabel*>(oggetto) != nullptr) {
            const std::string nome = S(oggetto->objectName());
            const auto& imm = DidascalieImmagini();
            if (std::find(imm.begin(), imm.end(), nome) != imm.end()) {
                ApriImmagineClick(nome);
                return true;
            }
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

bool TFOvrum::AllegaImmagine(const std::string& didascalia)
{
    auto* etichetta = qobject_cast<QLabel*>(Controllo(didascalia));
    if (!etichetta)
        return false;
    const auto scelto = vantor::dialoghi().ScegliFileDaAprire("Allega immagine", {{"Bitmaps (*.bmp)", {"*.bmp"}}},
                                                              cartellaArchivio_);
    if (!scelto) {
        Modificato();
        return false;
    }
    const std::string nome = scelto->filename().string();
    QImage img;
    // Loading is the test of the file: what Qt cannot decode as a picture is refused before
    // anything is written.
    if (!img.load(Q(scelto->string())) || img.isNull()) {
        vantor::dialoghi().Messaggio("L'immagine " + nome + " non si può leggere: si possono allegare solo bitmap.",
                                     vantor::TTipoMessaggio::Errore);
        return false;
    }
    if (ImmagineDaAdattare(img.width(), img.height())) {
        // Refusing the resizing abandons the attachment, so a picture that needs it never enters
        // the work folder at its full size.
        if (vantor::dialoghi().Domanda(DomandaAdattaImmagine) != vantor::TRisposta::Si)
            return false;
        const auto d = AdattaDimensioni600(img.width(), img.height());
        // Both sides are already calculated in `d`, so the scaling must not correct the
        // proportions a second time.
        img = img.scaled(d.larghezza, d.altezza, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    const fs::path copia = CartelleRelazione.CartellaLavoro / nome;
    // The picture is written again as BMP and not copied byte for byte. A file of the same name in
    // the work folder is replaced.
    if (!img.save(Q(copia.string()), "BMP")) {
        vantor::dialoghi().Messaggio("Impossibile copiare l'immagine nella cartella di lavoro: " + copia.string(),
                                     vantor::TTipoMessaggio::Errore);
        return false;
    }
    // The caption changes only after the copy succeeded, since the name shown is the one later
    // opened from the work folder.
    etichetta->setText(Q(nome));
    Modificato();
    return true;
}

// Reads the grid and writes the user's list. A failed write is told but does not stop the caller,
// so a document is still written and the window can still close.
void TFOvrum::SalvaCompetenze()
{
    GrigliaCompetenzeInRecord();
    try {
        SalvaListaCompetenze(FileCompetenze(), RespComp);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
}

// Makes the widget for one descriptor and connects its changes to the modified mark. The kind
// decides the class, and LeggiControlli and ScriviControlli cast by the same kind without a check,
// so a kind given another class here must be changed in all three methods.
QWidget* TFOvrum::CreaControllo(const TDescrControllo& c, QWidget* genitore)
{
    using T = TTipoControllo;
    auto mod = [this] {
        // Many of these signals are also emitted when the code fills a widget. The test keeps
        // loading a report from marking it as modified.
        if (!caricamento_)
            Modificato();
    };
    QWidget* w = nullptr;
    switch (c.tipo) {
    case T::Etichetta: {
        auto* l = new QLabel(Q(c.etichetta), genitore);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: maroon;"));
        // Hidden from the start. ScriviControlli shows it only when pannelli_.Visibili holds true
        // for its name.
        l->setVisible(false);
        w = l;
        break;
    }
    case T::Testo:
    case T::Numero: {
        auto* e = new QLineEdit(genitore);
        if (c.tipo == T::Numero)
            e->setAlignment(Qt::AlignRight);
        connect(e, &QLineEdit::textEdited, this, mod);
        w = e;
        break;
    }
    case T::Righe: {
        auto* e = new QPlainTextEdit(genitore);
        e->setMinimumHeight(90);
        connect(e, &QPlainTextEdit::textChanged, this, mod);
        w = e;
        break;
    }
    case T::Spunta: {
        auto* b = new QCheckBox(Q(c.etichetta), genitore);
        connect(b, &QCheckBox::toggled, this, mod);
        w = b;
        break;
    }
    case T::Opzione: {
        auto* b = new QRadioButton(Q(c.etichetta), genitore);
        connect(b, &QRadioButton::toggled, this, mod);
        w = b;
        break;
    }
    case T::Gruppo: {
        auto* g = new QGroupBox(Q(c.etichetta), genitore);
        auto* l = new QVBoxLayout(g);
        auto* bg = new QButtonGroup(g);
        for (std::size_t i = 0; i < c.voci.size(); ++i) {
            auto* b = new QRadioButton(Q(c.voci[i]), g);
            l->addWidget(b);
            // Each button's id is its place in `voci`, so the group's checked id can be stored
            // directly as the index of the choice, with -1 for none.
            bg->addButton(b, static_cast<int>(i));
        }
        // A change of choice emits this twice, for the button switched off and for the one
        // switched on. Only the second counts.
        connect(bg, &QButtonGroup::idToggled, this, [mod](int, bool on) {
            if (on)
                mod();
        });
        gruppi_[c.nome] = bg;
        w = g;
        break;
    }
    case T::Scelta:
    case T::SceltaLibera: {
        auto* b = new QComboBox(genitore);
        b->setEditable(c.tipo == T::SceltaLibera);
        for (const auto& v : c.voci) b->addItem(Q(v));
        // A combo box selects its first entry as soon as entries are added. This clears it, and
        // the signals are connected afterwards, so building the window sets no mark.
        b->setCurrentIndex(-1);
        connect(b, &QComboBox::currentIndexChanged, this, mod);
        if (c.tipo == T::SceltaLibera)
            connect(b, &QComboBox::editTextChanged, this, mod);
        w = b;
        break;
    }
    case T::Elenco:
    case T::ElencoSpunte: {
        auto* l = new QListWidget(genitore);
        l->setMinimumHeight(c.tipo == T::Elenco ? 70 : 90);
        connect(l, &QListWidget::itemChanged, this, mod);
        // CheckListBox14 has its own handler for the row, connected in CostruisciPannelli: looking
        // at another slab type is not a change.
        if (c.nome != "CheckListBox14")
            connect(l, &QListWidget::currentRowChanged, this, mod);
        w = l;
        break;
    }
    case T::Contatore: {
        auto* s = new QSpinBox(genitore);
        // The spin box keeps its value inside this range, so a number from the record outside it
        // would be shown, and read back, as the nearest limit.
        s->setRange(c.minimo, c.massimo);
        connect(s, &QSpinBox::valueChanged, this, mod);
        w = s;
        break;
    }
    case T::Nome: {
        auto* l = new QLabel(QStringLiteral("..."), genitore);
        l->setFrameShape(QFrame::StyledPanel);
        w = l;
        break;
    }
    case T::Schede: {
        auto* t = new QTabBar(genitore);
        // Made empty, the bar would keep the form row's height of no tabs
        // and never show the tabs added later.
        t->setMinimumHeight(t->fontMetrics().height() + 14);
        t->setUsesScrollButtons(true);
        const std::string nome = c.nome;
        // The tab bars whose tabs share one set of fields. On a change the fields still show the
        // page being left, which must be stored before the new page is shown.
        static const std::set<std::string> pagine{"TabControl1", "TabControl2", "TabControl3", "TabControl4",
                                                  "TabControl5", "TabControl8", "TabControl9"};
        if (pagine.count(nome)) {
            // The page left keeps its text, the page shown brings its own.
            connect(t, &QTabBar::currentChanged, this, [this, t, nome](int nuovo) {
                if (caricamento_)
                    return;
                // The signal gives only the new index. The old one is kept in the property
                // "ultima", which ScriviControlli updates each time it fills the tabs.
                const int vecchio = t->property("ultima").toInt();
                LeggiControlli();
                // LeggiControlli has just stored the new index while the fields still belong to
                // the old page. Going from tab 0 to tab 2 it stores 2, this line puts 0 back,
                // LasciaScheda saves the fields under 0 and MostraScheda brings those of 2.
                // Without it the texts of the old tab would go with the wrong index.
                pannelli_.Indici[nome] = vecchio;
                LasciaScheda(pannelli_, DatiRelazione(), nome, vecchio);
                MostraScheda(pannelli_, DatiRelazione(), nome, nuovo);
                ScriviControlli();
                if (nome == "TabControl1")
                    Modificato();
            });
        } else if (nome == "TabControl6" || nome == "TabControl7") {
            // Each concrete its mix, each timber its kmod.
            connect(t, &QTabBar::currentChanged, this, [this, t, nome](int nuovo) {
                if (caricamento_)
                    return;
                const int vecchio = t->property("ultima").toInt();
                LeggiControlli();
                // As for the other tabs, the index of the page left is put back before its fields
                // are stored.
                pannelli_.Indici[nome] = vecchio;
                LasciaSchedaMateriale(pannelli_, nome, vecchio);
                MostraSchedaMateriale(pannelli_, nome, nuovo);
                ScriviControlli();
            });
        } else {
            // The strata tabs have their handlers with the strata page: the
            // first tab stays shown.
            t->setEnabled(false);
        }
        w = t;
        break;
    }
    }
    // The object name is the descriptor's name: eventFilter compares it with the list of picture
    // captions.
    w->setObjectName(Q(c.nome));
    return w;
}

// Finds an item by its number in the tree read from top to bottom, a parent before its children.
// With one root and two children, the root is 0, the children 1 and 2 and the next root 3. Whether
// the folders are open does not matter. A negative number, or one past the end, gives null.
QTreeWidgetItem* TFOvrum::Nodo(int indice) const
{
    int k = 0;
    QTreeWidgetItem* trovato = nullptr;
    std::function<void(QTreeWidgetItem*)> visita = [&](QTreeWidgetItem* it) {
        if (trovato)
            return;
        if (k++ == indice) {
            trovato = it;
            return;
        }
        for (int i = 0; i < it->childCount(); ++i) visita(it->child(i));
    };
    for (int i = 0; i < albero_->topLevelItemCount() && !trovato; ++i) visita(albero_->topLevelItem(i));
    return trovato;
}

QFrame* TFOvrum::Pannello(const std::string& nome) const
{
    // An unknown name gives null and adds nothing to the map. The same holds for Controllo below.
    const auto i = pannelliW_.find(nome);
    return i == pannelliW_.end() ? nullptr : i->second;
}

QWidget* TFOvrum::Controllo(const std::string& nome) const
{
    const auto i = controlli_.find(nome);
    return i == controlli_.end() ? nullptr : i->second;
}

// Copies the state of the widgets into pannelli_. What the handlers decide, such as Abilitati and
// Visibili, is not read back from the widgets, so those maps keep the handlers' values.
void TFOvrum::LeggiControlli()
{
    using T = TTipoControllo;
    auto& p = pannelli_;
    for (const auto& c : ControlliPannelli()) {
        QWidget* w = controlli_[c.nome];
        switch (c.tipo) {
        case T::Etichetta:
            break;
        case T::Testo:
        case T::Numero:
            p.Testi[c.nome] = S(static_cast<QLineEdit*>(w)->text());
            break;
        case T::Righe:
            p.Righe[c.nome] = LineeTesto(static_cast<QPlainTextEdit*>(w)->toPlainText());
            break;
        case T::Spunta:
        case T::Opzione:
            p.Spunte[c.nome] = static_cast<QAbstractButton*>(w)->isChecked();
            break;
        case T::Gruppo:
            // With no button chosen the id is -1, the same value that stands for no choice
            // elsewhere.
            p.Indici[c.nome] = gruppi_[c.nome]->checkedId();
            break;
        case T::Scelta:
        case T::SceltaLibera: {
            auto* b = static_cast<QComboBox*>(w);
            p.Indici[c.nome] = b->currentIndex();
            // An editable combo stores its index and its text, since a typed text need not match
            // an entry.
            if (c.tipo == T::SceltaLibera)
                p.Testi[c.nome] = S(b->currentText());
            break;
        }
        case T::Elenco:
        case T::ElencoSpunte: {
            auto* l = static_cast<QListWidget*>(w);
            std::vector<std::string> voci;
            std::vector<bool> spunte;
            for (int i = 0; i < l->count(); ++i) {
                voci.push_back(S(l->item(i)->text()));
                spunte.push_back(l->item(i)->checkState() == Qt::Checked);
            }
            p.Voci[c.nome] = voci;
            // A check list stores its ticks and a plain list its current row. The row of a check
            // list is therefore not stored here, and handlers that need it receive it from their
            // signal.
            if (c.tipo == T::ElencoSpunte)
                p.SpunteVoci[c.nome] = spunte;
            else
                p.Indici[c.nome] = l->currentRow();
            break;
        }
        case T::Contatore:
            p.Indici[c.nome] = static_cast<QSpinBox*>(w)->value();
            break;
        case T::Nome:
            p.Testi[c.nome] = S(static_cast<QLabel*>(w)->text());
            break;
        case T::Schede: {
            auto* t = static_cast<QTabBar*>(w);
            std::vector<std::string> tabs;
            for (int i = 0; i < t->count(); ++i) tabs.push_back(S(t->tabText(i)));
            p.Voci[c.nome] = tabs;
            p.Indici[c.nome] = t->currentIndex();
            break;
        }
        }
    }
    // The titles of the pages are kept among the texts, under the page's name. This is how a title
    // changed on the tab reaches the handlers and the record.
    for (const auto& [nome, pg] : pagine_) p.Testi[nome] = S(pg.first->tabText(pg.second));
}

// Writes all the widgets from pannelli_, the reverse of LeggiControlli. caricamento_ is true for
// the whole method, so none of the signals emitted here marks the report or starts a handler. What
// was typed and not yet read is lost, so callers read the controls first or mean to replace them.
void TFOvrum::ScriviControlli()
{
    using T = TTipoControllo;
    const auto& p = pannelli_;
    caricamento_ = true;
    for (const auto& c : ControlliPannelli()) {
        QWidget* w = controlli_[c.nome];
        // Tab bars are left out: those without a handler were disabled when made and must stay so.
        if (c.tipo != T::Schede)
            w->setEnabled(p.Abilitato(c.nome));
        switch (c.tipo) {
        case T::Etichetta: {
            const auto i = p.Visibili.find(c.nome);
            w->setVisible(i != p.Visibili.end() && i->second);
            break;
        }
        case T::Testo:
        case T::Numero:
            static_cast<QLineEdit*>(w)->setText(Q(p.Testo(c.nome)));
            // The cursor goes to the start so that a long text shows its beginning and not its
            // end.
            static_cast<QLineEdit*>(w)->setCursorPosition(0);
            break;
        case T::Righe: {
            QStringList l;
            for (const auto& s : p.Linee(c.nome)) l << Q(s);
            static_cast<QPlainTextEdit*>(w)->setPlainText(l.join(QLatin1Char('\n')));
            break;
        }
        case T::Spunta:
        case T::Opzione:
            static_cast<QAbstractButton*>(w)->setChecked(p.Spunta(c.nome));
            break;
        case T::Gruppo: {
            QButtonGroup* g = gruppi_[c.nome];
            const int i = p.Indice(c.nome);
            // An exclusive group does not let its checked button be switched off. Without this, an
            // index of -1 would leave the old choice visible.
            g->setExclusive(false);
            for (auto* b : g->buttons()) b->setChecked(g->id(b) == i);
            g->setExclusive(true);
            break;
        }
        case T::Scelta:
        case T::SceltaLibera: {
            auto* b = static_cast<QComboBox*>(w);
            QStringList voci;
            for (const auto& v : p.VociDi(c.nome)) voci << Q(v);
            bool uguali = b->count() == voci.size();
            for (int i = 0; uguali && i < voci.size(); ++i) uguali = b->itemText(i) == voci[i];
            // The entries are replaced only when they differ, which avoids clearing and filling
            // the combo at each command.
            if (!uguali) {
                b->clear();
                b->addItems(voci);
            }
            // The index goes first, because setting it also changes the text of an editable combo.
            // The text written afterwards is the one that remains.
            b->setCurrentIndex(p.Indice(c.nome));
            if (c.tipo == T::SceltaLibera)
                b->setEditText(Q(p.Testo(c.nome)));
            break;
        }
        case T::Elenco:
        case T::ElencoSpunte: {
            auto* l = static_cast<QListWidget*>(w);
            // Clearing deletes the items. This is why handlers started by an item's own signal are
            // delayed with a zero timer.
            l->clear();
            // The ticks are read with the index of the entries, so a check list needs one tick for
            // each entry. LeggiControlli stores the two with the same length.
            const auto spunte = p.SpunteDi(c.nome);
            const auto& voci = p.VociDi(c.nome);
            for (std::size_t i = 0; i < voci.size(); ++i) {
                auto* it = new QListWidgetItem(Q(voci[i]), l);
                // The material lists keep the editor's ten places of a kind;
                // a place without a material is no line to show.
                if (c.nome.rfind("LB_Mat_", 0) == 0 && voci[i].empty())
                    it->setHidden(true);
                if (c.tipo == T::ElencoSpunte) {
                    // The checks of the slab type selected are shown as the
                    // summary holds them, and the steel and timber lists as
                    // the results hold them: not ticked by hand (the report
                    // keeps no tick of theirs).
                    static const std::set<std::string> mostrate{"CheckListBox26", "CheckListBox27", "CheckListBox5",
                                                                "CheckListBox7", "CheckListBox8"};
                    if (!mostrate.count(c.nome))
                        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
                    else
                        it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
                    // Setting the state makes the box visible even where the user cannot change
                    // it.
                    it->setCheckState(spunte[i] ? Qt::Checked : Qt::Unchecked);
                }
            }
            // The row of a check list is restored only if a handler has stored one. Otherwise the
            // list, just refilled, would be given a choice nobody made.
            if (c.tipo == T::Elenco || p.Indici.count(c.nome) != 0)
                l->setCurrentRow(p.Indice(c.nome));
            break;
        }
        case T::Contatore:
            static_cast<QSpinBox*>(w)->setValue(p.Indice(c.nome));
            break;
        case T::Nome:
            static_cast<QLabel*>(w)->setText(Q(p.Testo(c.nome).empty() ? "..." : p.Testo(c.nome)));
            break;
        case T::Schede: {
            auto* t = static_cast<QTabBar*>(w);
            while (t->count() > 0) t->removeTab(0);
            for (const auto& s : p.VociDi(c.nome)) t->addTab(Q(s));
            // As the material lists: a concrete or timber tab per material.
            if (c.nome == "TabControl6" || c.nome == "TabControl7")
                for (int i = 0; i < t->count(); ++i) t->setTabVisible(i, !t->tabText(i).isEmpty());
            // The stored index may refer to a tab that no longer exists. It is then ignored and
            // the tab bar's own choice remains.
            if (p.Indice(c.nome) >= 0 && p.Indice(c.nome) < t->count())
                t->setCurrentIndex(p.Indice(c.nome));
            // Remembers the tab now shown. The next change reads it as the page being left, so it
            // must be set after the tabs and the index.
            t->setProperty("ultima", t->currentIndex());
            break;
        }
        }
    }
    for (const auto& [nome, pg] : pagine_) {
        const std::string& t = p.Testo(nome);
        // An empty title keeps the one already on the tab, so a page never remains without a name
        // because of a missing text.
        if (!t.empty())
            pg.first->setTabText(pg.second, Q(t));
        // Hiding keeps the page's index, unlike removing it, so the indexes stored in pagine_
        // remain correct.
        if (const auto v = p.Visibili.find(nome); v != p.Visibili.end())
            pg.first->setTabVisible(pg.second, v->second);
    }
    // The further attachments' commands, as their list.
    for (const char* n : {"SpeedButton3", "SpeedButton35", "SpeedButton36"})
        if (QWidget* b = controlli_[n])
            b->setEnabled(p.Abilitato(n));
    // The materials' commands: a delete button is enabled only once a
    // line of its list was chosen.
    for (const auto& t : TipiMaterialePannello) {
        if (QWidget* b = controlli_[t.aggiungi])
            b->setEnabled(p.Abilitato(t.aggiungi) && p.Abilitato(t.lista));
        if (QWidget* b = controlli_[t.elimina]) {
            // Here a missing entry means disabled, so the button stays off until a handler stores
            // true under its name.
            const auto e = p.Abilitati.find(t.elimina);
            b->setEnabled(e != p.Abilitati.end() && e->second);
        }
    }
    caricamento_ = false;
}

// Brings the record up to date in two steps, widgets to pannelli_ and pannelli_ to record. It must
// run before anything that reads the record, such as saving or writing a document.
void TFOvrum::EditToVar()
{
    LeggiControlli();
    ovrum::EditToVar(pannelli_, DatiRelazione());
}

// Fills pannelli_ from the record, then applies the rules that depend on the ticks and choices,
// because no handler runs while the controls are being written. Only then are the widgets written.
void TFOvrum::VarToEdit()
{
    ovrum::VarToEdit(DatiRelazione(), editori_, pannelli_);
    CheckBox6Click(pannelli_);
    for (const char* n : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox13"})
        SpuntaTipoMateriale(pannelli_, n);
    SpuntaMalta(pannelli_, "CheckBox48");
    // The field Edit22 is usable only with the entry of index 5, the sixth of RadioGroup1.
    pannelli_.Abilitati["Edit22"] = pannelli_.Indice("RadioGroup1") == 5;
    ScriviControlli();
}

void TFOvrum::Modificato() { flagMod_ = true; }

void TFOvrum::MostraIcone()
{
    for (int i = 0; i < NumNodiCapitoli; ++i)
        if (QTreeWidgetItem* it = Nodo(i))
            it->setIcon(0, ImmagineNodo(statoAlbero_.immagini[static_cast<std::size_t>(i)]));
}

void TFOvrum::AggiornaIcone()
{
    LeggiControlli();
    for (int p : NodiPadre()) statoAlbero_.espanso[static_cast<std::size_t>(p)] = Nodo(p)->isExpanded();
    // Decides which chapters are complete from the values just read, so the controls and the open
    // folders are read before it.
    IconaPannelloCompilato(pannelli_, DatiRelazione(), statoAlbero_, flagAzSism_, flagSLD_);
    caricamento_ = true;
    // Names that are pages and not controls give null here and are skipped. ScriviControlli takes
    // care of their visibility.
    for (const auto& [nome, vis] : pannelli_.Visibili)
        if (QWidget* w = Controllo(nome))
            w->setVisible(vis);
    caricamento_ = false;
    MostraIcone();
}

void TFOvrum::ApplicaDisposizione()
{
    for (const auto& [nome, q] : disp_.pos)
        if (QFrame* f = Pannello(nome)) {
            // Only the horizontal place changes. The height stays at 56, just below the toolbar,
            // during the sliding too.
            f->move(q.left, 56);
            f->setVisible(q.visibile);
        }
    // The tree must stay in front, since the waiting panels and those still sliding pass behind
    // it.
    pannelloAlbero_->raise();
}

void TFOvrum::DisponiPannelli()
{
    ovrum::DisponiPannelli(disp_, PannelliAScomparsa, dpi_);
    ApplicaDisposizione();
}

bool TFOvrum::ScorrimentoInCorso() const { return timer1_->isActive(); }

void TFOvrum::PaginaMostrata(QTabWidget* t, int pagina)
{
    // Does nothing while the controls are being written, or when no page is shown, in which case
    // the index is -1 and the widget null.
    if (caricamento_ || !t->widget(pagina))
        return;
    const QString nome = t->widget(pagina)->objectName();
    // The seismic page counts as seen for the actions' completion.
    if (t->objectName() == QLatin1String("PageControl5") && nome == QLatin1String("TabSheetSisma"))
        flagAzSism_ = true;
    // The page "Altro" of the views and of the actions is named the first
    // time it is shown; without a name the first page comes back.
    const bool viste = nome == QLatin1String("TabSheet7"), azioni = nome == QLatin1String("TabSheet22");
    if (!viste && !azioni)
        return;
    // A page already given a name other than "Altro" is shown without a question, so the name is
    // asked only until one is accepted.
    const QString titolo = t->tabText(pagina);
    if (!titolo.isEmpty() && titolo != QLatin1String("Altro"))
        return;
    const auto testo = vantor::dialoghi().InputBox(
        S(windowTitle()), viste ? "Inserire il nome del tipo di descrizione geometrica:" : "Inserire il nome del tipo di azione:",
        S(titolo));
    if (!testo || testo->empty() || *testo == "Altro") {
        // Going back to the first page emits the signal again, and this method runs once more for
        // that page.
        t->setCurrentIndex(0);
        return;
    }
    const QString n = Q(Corta(*testo, 50));
    t->setTabText(pagina, n);
    if (viste) {
        // The name is carried to the count and to the first tab: with "Prospetti" the label reads
        // "Numero di Prospetti" and the tab "Prospetti 1". The label is found through the form
        // that holds the counter.
        auto* spin = controlli_["SpinEdit4"];
        if (auto* form = qobject_cast<QFormLayout*>(spin->parentWidget()->layout()))
            if (auto* l = qobject_cast<QLabel*>(form->labelForField(spin)))
                l->setText(QStringLiteral("Numero di ") + n);
        auto* tabs = static_cast<QTabBar*>(controlli_["TabControl4"]);
        if (tabs->count() > 0) {
            caricamento_ = true;
            tabs->setTabText(0, n + QStringLiteral(" 1"));
            caricamento_ = false;
        }
        // The name of the views goes directly into the record as well as onto the tab. That of the
        // actions stays on the tab, from which LeggiControlli takes it.
        DatiRelazione().DescrGeom.NomeAltro = S(n);
    }
    Modificato();
}

void TFOvrum::TreeView1Change(QTreeWidgetItem* item)
{
    // The item is null when the tree has no current one, for example while it is being emptied.
    if (!item)
        return;
    const int nodo = item->data(0, Qt::UserRole).toInt();
    if (item->isDisabled())
        return;
    statoAlbero_.selezionato = nodo;
    const auto& n = NodiCapitoli()[static_cast<std::size_t>(nodo)];
    int pagina = 0;
    if (!n.pagine.empty())
        if (QTabWidget* t = schede_[n.pannello + "/" + n.pagine])
            pagina = t->currentIndex();
    // The help topic depends on the page open in the chapter's tabs as well as on the chapter, and
    // the present topic is passed along with them.
    contestoAiuto_ = ContestoAiuto(nodo, pagina, contestoAiuto_);
    // Sets only the destination in disp_. The panels move later, step by step with the timer, or
    // at once below when sliding is off.
    SelezionaCapitolo(disp_, nodo, PannelliAScomparsa);
    immagineIniziale_->hide();
    AggiornaIcone();
    if (PannelliAScomparsa) {
        timer1_->start();
    } else {
        ApplicaDisposizione();
    }
}

void TFOvrum::Timer1Timer()
{
    // PassoScorrimento returns true while there is still movement. The window is disabled
    // meanwhile, so no click can choose another chapter halfway, and it is enabled again at the
    // last step.
    if (PassoScorrimento(disp_)) {
        setEnabled(false);
        ApplicaDisposizione();
    } else {
        timer1_->stop();
        setEnabled(true);
        ApplicaDisposizione();
    }
}

void TFOvrum::SelezionaNodo(int indice)
{
    QTreeWidgetItem* it = Nodo(indice);
    if (!it)
        return;
    // Its folders open first (each opening selects its first chapter), so
    // that the chapter asked for is the one selected at the end.
    std::vector<QTreeWidgetItem*> padri;
    // Inserting at the front turns the climb from the chapter to the root into an order from the
    // root down, in which the folders are then opened.
    for (QTreeWidgetItem* p = it->parent(); p; p = p->parent()) padri.insert(padri.begin(), p);
    for (QTreeWidgetItem* p : padri)
        if (!p->isExpanded())
            p->setExpanded(true);
    albero_->setCurrentItem(it);
}

void TFOvrum::VoceMenuCapitoloClick(int n)
{
    if (n < 1 || n > NumNodiCapitoli)
        return;
    // The menu counts from 1 and the tree from 0: entry 5 selects node 4. The command goes to
    // disp_ before the node is selected.
    ComandoCapitolo(disp_, VociMenuCapitoli()[static_cast<std::size_t>(n)].pannello);
    SelezionaNodo(n - 1);
    // Selecting the node that is already current emits no signal, so TreeView1Change would not
    // start the timer. It is started here when the layout still has a panel to bring in.
    if (PannelliAScomparsa && disp_.PanID != disp_.PanCorr)
        timer1_->start();
}

void TFOvrum::CreaMenuCapitoli()
{
    menuCapitoli_->clear();
    std::map<int, QMenu*> sotto{{0, menuCapitoli_}};
    const auto& v = VociMenuCapitoli();
    for (int n = 1; n <= NumNodiCapitoli; ++n) {
        QMenu* m = sotto[v[static_cast<std::size_t>(n)].padre];
        // Here an entry is a submenu when another one names it as its parent. The search starts
        // after entry 0, which stands for the menu itself and not for a chapter.
        const bool haFigli = std::any_of(v.begin() + 1, v.end(), [n](const TVoceMenuCapitolo& x) { return x.padre == n; });
        if (haFigli) {
            QMenu* s = m->addMenu(Q(v[static_cast<std::size_t>(n)].titolo));
            sotto[n] = s;
            // The group entry itself selects its node, as the menu item does.
            connect(s->menuAction(), &QAction::triggered, this, [this, n] { VoceMenuCapitoloClick(n); });
        } else {
            QAction* a = m->addAction(Q(v[static_cast<std::size_t>(n)].titolo));
            connect(a, &QAction::triggered, this, [this, n] { VoceMenuCapitoloClick(n); });
        }
    }
}

void TFOvrum::ToolButton28Click(bool premuto)
{
    // The button works in reverse: pressed means that the panels no longer slide. The layout is
    // then calculated again from the start for the new mode.
    PannelliAScomparsa = !premuto;
    bottone28_->setToolTip(premuto ? QStringLiteral("Visione finestre con scroll")
                                   : QStringLiteral("Visione finestre a scomparsa"));
    DisponiPannelli();
}

void TFOvrum::ApriTuttoLAlbero()
{
    albero_->expandAll();
    // The first chapter is selected after the opening, whichever one was current before.
    SelezionaNodo(0);
    bottone16_->setEnabled(false);
    Azione(QStringLiteral("Aprituttolalbero1"))->setEnabled(false);
    bottone17_->setEnabled(true);
    Azione(QStringLiteral("Chiudituttolalbero1"))->setEnabled(true);
}

void TFOvrum::ChiudiTuttoLAlbero()
{
    albero_->collapseAll();
    bottone16_->setEnabled(true);
    Azione(QStringLiteral("Aprituttolalbero1"))->setEnabled(true);
    bottone17_->setEnabled(false);
    Azione(QStringLiteral("Chiudituttolalbero1"))->setEnabled(false);
}

void TFOvrum::MostraDatiImportati()
{
    // The imported-data window: the log of the last import, saved as RTF.
    const std::string archivio = nomeFileMovra_ + "." + DatiRelazione().extArch;
    const auto righe = RigheDatiImportati(RegistroImportazione, archivio);
    QDialog d(this);
    d.setObjectName(QStringLiteral("FDatiImp"));
    d.setWindowTitle(Q(TitoloDatiImportati(archivio)));
    auto* l = new QVBoxLayout(&d);
    auto* barra = new QHBoxLayout();
    auto* salva = new QPushButton(QStringLiteral("Salva"), &d);
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), &d);
    barra->addWidget(salva);
    barra->addWidget(chiudi);
    barra->addStretch(1);
    l->addLayout(barra);
    auto* testo = new QTextEdit(&d);
    testo->setObjectName(QStringLiteral("RichEdit1"));
    testo->setReadOnly(true);
    QString html;
    // The text is escaped, so "<" or "&" in a name does not become markup. It is also the last
    // value put in: a "%1" inside it is no longer replaced by another argument.
    for (const auto& r : righe) {
        const char* colore = r.colore == TColoreRiga::Verde ? "green" : r.colore == TColoreRiga::Fucsia ? "fuchsia"
                             : r.colore == TColoreRiga::Rosso ? "red" : "black";
        html += QStringLiteral("<p style=\"margin:0; color:%1; font-size:%2pt;%3\">%4%5</p>")
                    .arg(QLatin1String(colore))
                    .arg(r.titolo ? 10 : 8)
                    .arg(r.titolo ? QStringLiteral(" font-weight:bold;") : QString())
                    .arg(r.puntato ? QStringLiteral("&bull;&nbsp;") : QString())
                    .arg(Q(r.testo).toHtmlEscaped());
    }
    testo->setHtml(html);
    l->addWidget(testo);
    connect(chiudi, &QPushButton::clicked, &d, &QDialog::accept);
    // The lambda uses local variables by reference. This holds because exec() below does not
    // return until the window is closed.
    connect(salva, &QPushButton::clicked, &d, [&] {
        const auto f = vantor::dialoghi().ScegliFileDaSalvare(
            "Salva", {{"Rich Text Format (*.rtf)", {"*.rtf"}}}, cartellaArchivio_ / "DatiImportati.rtf");
        if (!f)
            return;
        // Binary mode writes the RTF exactly as it was composed, with no change to its line ends.
        // The stream is tested after writing, which also catches a file that could not be opened.
        std::ofstream out(*f, std::ios::binary);
        out << RtfDatiImportati(righe);
        if (!out)
            vantor::dialoghi().Messaggio("Impossibile scrivere " + f->string(), vantor::TTipoMessaggio::Errore);
    });
    d.resize(560, 440);
    d.exec();
}

// Saves the report and returns whether an archive was written. The order is fixed: the lengths are
// checked, the controls go into the record, a name is asked if there is none, and only then is the
// file written. ChiediSalvataggio uses the result to decide whether the window may close.
bool TFOvrum::ToolButton3Click()
{
    LeggiControlli();
    // A text the archive would cut is refused before anything is written,
    // so that the engineer shortens it himself.
    const auto lunghi = TestiTroppoLunghi(pannelli_, DatiRelazione());
    if (!lunghi.empty()) {
        vantor::dialoghi().Messaggio(MessaggioTestiTroppoLunghi(lunghi), vantor::TTipoMessaggio::Errore);
        return false;
    }
    EditToVar();
    bool nuovoNome = false;
    if (nuovoFile_) {
        const fs::path proposto =
            cartellaArchivio_ /
            NomeArchivioProposto(DatiRelazione().Importato, nomeFileMovra_, nomeFile_.filename().string());
        const auto scelto = vantor::dialoghi().ScegliFileDaSalvare(
            "Salva con nome", {{"Relazione generale file (*.rgc)", {"*.rgc"}}}, proposto);
        if (!scelto) {
            // No name, no archive: the next save asks again.
            return false;
        }
        nomeFile_ = *scelto;
        // compare returns zero for equal strings, so the extension is added only when it differs,
        // whatever its case: "casa" becomes "casa.rgc", "casa.old" becomes "casa.old.rgc" and
        // "CASA.RGC" stays as it is.
        if (QString::fromStdString(nomeFile_.extension().string()).compare(QStringLiteral(".rgc"), Qt::CaseInsensitive))
            nomeFile_ += ".rgc";
        nuovoNome = true;
        nuovoFile_ = false;
    }
    bool scritto = false;
    try {
        // The wait cursor is put on a stack, so each path, the normal one and the exception, must
        // take it off exactly once.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        scritto = SalvaConNome(nomeFile_, nuovoNome, CartelleRelazione, DatiRelazione(), editori_);
        QApplication::restoreOverrideCursor();
        // Attachments renamed under the archive's name: the captions follow.
        if (nuovoNome)
            VarToEdit();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    // The second label of the status bar shows the archive's path. The first holds the fixed
    // title.
    if (auto* l = stato_->findChildren<QLabel*>().value(1))
        l->setText(Q(nomeFile_.string()));
    AzzeraModificato();
    return scritto;
}

fs::path TFOvrum::CartellaOrdini() const
{
    return cartellaProgramma_.empty() ? fs::path(S(QCoreApplication::applicationDirPath())) : cartellaProgramma_;
}

void TFOvrum::OrdineCapitoliClick()
{
    TFo_RiordCap f(CartellaOrdini(), this);
    f.exec();
}

int TFOvrum::GeneraDocumento(TDocumentoRelazione documento)
{
    // The user's list of responsibilities is kept before every document,
    // as when the window closes.
    SalvaCompetenze();
    // The button remembers the document, so that a click on it repeats this one.
    bottone24_->setText(documento == TDocumentoRelazione::Materiali ? QStringLiteral("Relazione sui materiali")
                                                                    : QStringLiteral("Relazione Generale"));
    TFImpStampa::TCollegamenti c;
    // The settings window works on the shared record itself, so what it writes there is part of
    // the report.
    c.r = &DatiRelazione();
    c.cartellaLavoro = CartelleRelazione.CartellaLavoro;
    c.cartellaOrdini = CartellaOrdini();
    c.elementiImportati = elementiImportati_;
    c.titoloApplicazione = S(windowTitle());
    c.modificato = [this] { Modificato(); };
    // "Crea Relazione" comes back here: the settings window calls this function, and
    // EseguiDocumento receives the window to read its settings and to show the progress.
    c.esegui = [this](TFImpStampa& f) { return EseguiDocumento(f.Documento(), &f); };
    impStampa_->Collega(std::move(c));
    // The links are given before the document, and both before the window is shown. The file name
    // follows the kind of document.
    impStampa_->Prepara(documento, FileDocumentoRelazione(CartelleRelazione.NomeFileDati, documento));
    return impStampa_->exec();
}

bool TFOvrum::DichiarazioneResponsabilitaClick()
{
    bottone24_->setText(QStringLiteral("Dichiarazione di responsabilità"));
    // The record and the grid are brought up to date first, since the context below is made from
    // both.
    EditToVar();
    SalvaCompetenze();
    const TContestoStampa c = ContestoStampaRelazione(DatiRelazione(), editori_, RespComp,
                                                      CartelleRelazione.CartellaLavoro, pannelli_.Indice("TabControl8"));
    fs::path file = CartelleRelazione.NomeFileDati;
    // The ending is added to the whole name and replaces no extension: data named "casa" give
    // "casa.Responsabilità.rtf".
    file += ".Responsabilità.rtf";
    bool scritto = false;
    try {
        scritto = ScriviDichiarazioneResponsabilita(c, file);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    // False, without an exception, is told as a file already open. The document is opened in the
    // editor only after it was really written.
    if (!scritto) {
        vantor::dialoghi().Messaggio(TestoRelazioneGiaAperta, vantor::TTipoMessaggio::Informazione);
        return false;
    }
    vantor::EsegueEditor(file, false);
    return true;
}

// Writes one document, with or without the settings window. With it the settings and the progress
// are the window's, without it the record's settings are used and a progress dialog is made here.
// Returns the outcome of the run, which stays NonAperta if an exception stops it.
TEsitoRelazione TFOvrum::EseguiDocumento(TDocumentoRelazione documento, TFImpStampa* finestra)
{
    EditToVar();
    SalvaCompetenze();
    TOvrum& r = DatiRelazione();
    if (finestra != nullptr) {
        // After EditToVar, so that the settings now in the window are in the record before the
        // context is made from it.
        finestra->LeggiEdit();
    } else if (r.Imp.CarText == 0) {
        // A report whose print settings were never set (no body size) is
        // written with the defaults, as the settings' "Default" gives them,
        // and the title-page picture the import drew.
        const auto elementi = r.Elementi;
        // The family choices are passed from a copy, because the function also receives the record
        // that holds them.
        ImpostazioniIniziali(r, S(windowTitle()), &elementi);
    }
    // A report never dated (an imported one) is dated today, not 30/12/1899.
    if (r.Imp.Data <= 0)
        r.Imp.Data = GiornoDiOggi();
    // Made only now, when the settings and the date are final. A change to the record after this
    // line is not sure to reach the document.
    TContestoStampa c = ContestoStampaRelazione(r, editori_, RespComp, CartelleRelazione.CartellaLavoro,
                                                pannelli_.Indice("TabControl8"));
    // The materials document lists the reinforcing steels with the
    // concretes, whether or not their own kind is ticked.
    if (documento == TDocumentoRelazione::Materiali)
        c.materiali[EM_AccArm] = ElenchiMaterialiUsati(r, editori_.Materiali)[EM_AccArm];
    std::unique_ptr<QProgressDialog> avanzamento;
    if (finestra != nullptr) {
        // The functions keep plain pointers to the window or to the dialog. Both outlive the
        // context, which belongs to this call only.
        c.interrompi = [finestra] { return finestra->InterrompiRelazione(); };
        c.testoAvanzamento = [finestra](const std::string& t) { finestra->TestoAvanzamento(t); };
        c.massimoBarra = [finestra](int n) { finestra->MassimoBarra(n); };
        c.avanzaBarra = [finestra] { finestra->AvanzaBarra(); };
    } else {
        avanzamento = std::make_unique<QProgressDialog>(QStringLiteral("Creazione della relazione generale..."),
                                                        QStringLiteral("Interrompi"), 0, 0, this);
        QProgressDialog* a = avanzamento.get();
        a->setWindowTitle(windowTitle());
        a->setWindowModality(Qt::WindowModal);
        a->setMinimumDuration(0);
        c.interrompi = [a] {
            // The run occupies the thread of the interface, so waiting events are let through
            // here. Without this a click on "Interrompi" would not be noticed.
            QCoreApplication::processEvents();
            return a->wasCanceled();
        };
        c.testoAvanzamento = [a](const std::string& t) { a->setLabelText(Q(t)); };
        c.massimoBarra = [a](int n) { a->setMaximum(n); };
        c.avanzaBarra = [a] { a->setValue(a->value() + 1); };
    }
    const fs::path rtf = finestra != nullptr ? finestra->NomeFileRtf()
                                             : FileDocumentoRelazione(CartelleRelazione.NomeFileDati, documento);
    TEsitoRelazione esito = TEsitoRelazione::NonAperta;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const fs::path cartella = CartellaOrdini();
        // The order of the chapters is read at each run from the files, so an order saved a moment
        // before is already the one used.
        const OrdineCapitoli ordine = OrdineInVigore(cartella, LeggiIndiceOrdine(cartella));
        esito = CreaRelazione(
            c, rtf, ordine,
            [](const std::string& domanda) { return vantor::dialoghi().Domanda(domanda) == vantor::TRisposta::Si; },
            true, documento);
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        // The cursor is restored before the message, so that the message does not appear under the
        // wait cursor.
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
    if (avanzamento)
        avanzamento->reset();
    // The pictures the run left out are told, also after a stop or an error.
    const std::string rifiutate = MessaggioImmaginiRifiutate(c);
    if (!rifiutate.empty())
        vantor::dialoghi().Messaggio(rifiutate, vantor::TTipoMessaggio::Avviso);
    return esito;
}

void TFOvrum::SalvaConNomeClick()
{
    // Makes ToolButton3Click ask for a name even when the report already has a file.
    nuovoFile_ = true;
    ToolButton3Click();
}

// Returns whether the window may close: yes without changes or when they are refused, the result
// of the save when they are accepted, no when the question is cancelled.
bool TFOvrum::ChiediSalvataggio()
{
    if (!flagMod_)
        return true;
    // An imported report is named after the project with ".rgc", any other after its own file.
    const std::string nome = DatiRelazione().Importato ? fs::path(nomeFileMovra_).filename().string() + ".rgc"
                                                       : nomeFile_.string();
    switch (vantor::dialoghi().Domanda("Vuoi salvare le modifiche a " + nome + "?", true)) {
    case vantor::TRisposta::Si:
        // The work folder goes with the window: without an archive written
        // (no name chosen, a write refused) the window stays open.
        return ToolButton3Click();
    case vantor::TRisposta::No:
        return true;
    default:
        return false;
    }
}

void TFOvrum::closeEvent(QCloseEvent* e)
{
    // Once the answer has been given, a further close event is accepted without a second question.
    if (chiusuraConfermata_) {
        e->accept();
        return;
    }
    const bool chiude = ChiediSalvataggio();
    // The list of responsibilities is the user's: kept whatever the answer.
    SalvaCompetenze();
    if (!chiude) {
        e->ignore();
        return;
    }
    chiusuraConfermata_ = true;
    // The work folder's files go now; the folder itself when showModal ends.
    if (eseguito_ && !CartelleRelazione.CartellaLavoro.empty()) {
        // The error code keeps the deletion from throwing: a file still open in another program
        // does not prevent the window from closing.
        std::error_code ec;
        for (const auto& f : fs::directory_iterator(CartelleRelazione.CartellaLavoro, ec))
            fs::remove_all(f.path(), ec);
    }
    e->accept();
    // Ends exec() with Accepted, the value showModal then returns.
    QDialog::done(QDialog::Accepted);
}

void TFOvrum::reject()
{
    // Escape closes as the close box does, with the same question.
    close();
}

// Runs one whole session of the editor on a project and returns the result of the dialog, or 0 if
// the preparation failed. The import comes first, then a saved report over it, then the controls
// are filled. `modello` must stay alive until the return, because the handlers reach it through a
// global pointer.
int TFOvrum::showModal(const std::string& nomeFileArch, const std::string& nomeFileTemp,
                       const nubrel::TInputMovra& modello, const std::string& extArch)
{
    // 2. Folders and names.
    CartelleRelazione = TCartelleRelazione::DaArchivio(nomeFileTemp, estensioneFile_);
    nomeFileMovra_ = nomeFileArch;
    // The work folder goes when the window returns, whatever ends it.
    struct TPulizia {
        // The destructor runs on a normal return and on an exception alike. It removes the work
        // folder and clears the pointer to the model, which must not be used once this method has
        // ended.
        ~TPulizia()
        {
            EliminaCartellaLavoro(CartelleRelazione);
            InputMovraRelazione = nullptr;
        }
    } pulizia;
    int esito = 0;
    try {
        CreaCartellaLavoro(CartelleRelazione);
        InputMovraRelazione = &modello;
        // 5. The import from the project.
        TOpzioniImportazione o;
        // At most the first three characters of the extension are passed on: a longer one is cut
        // and a shorter one stays whole.
        o.extArch = extArch.substr(0, 3);
        ImportaDatiModello(modello, CartelleRelazione, DatiRelazione(), editori_, RegistroImportazione, o);
        DatiRelazione().Importato = true;
        // Taken before a saved report can replace the record, so the settings window receives as
        // defaults the families the import found and not those chosen earlier.
        elementiImportati_ = DatiRelazione().Elementi;
        nuovoFile_ = true;
        // The report saved beside the project comes back over the import:
        // the engineer's texts and choices are the report's, what the
        // program computes is the project's whenever it has it.
        const fs::path salvato = cartellaArchivio_ / (nomeFileMovra_ + ".rgc");
        bool letto = false;
        std::string avvisoRiapertura;
        if (!nomeFileMovra_.empty() && fs::exists(salvato)) {
            try {
                // The archive is read into copies and takes their place only after it was read
                // completely. If reading throws, the imported data remain as they were and the
                // work starts from them.
                TOvrum r = DatiRelazione();
                TEditoriRelazione ed = editori_;
                avvisoRiapertura = RiapriRelazioneDelProgetto(salvato, CartelleRelazione, DatiRelazione(), editori_,
                                                              RegistroImportazione, r, ed)
                                       .avviso;
                // The reopened report still counts as imported from the project, and its CoorCom
                // is the project's and not the one saved.
                r.Importato = true;
                r.CoorCom = DatiRelazione().CoorCom;
                DatiRelazione() = std::move(r);
                editori_ = std::move(ed);
                nomeFile_ = salvato;
                // The archive is known, so the next save writes to it without asking for a name.
                // After a failed reading the flag stays true and the name is asked.
                nuovoFile_ = false;
                aperto_ = letto = true;
            } catch (const std::exception& e) {
                vantor::dialoghi().Messaggio(std::string(e.what()) + "\nSi riparte dai dati del progetto: per non "
                                                 "sostituire l'archivio salvarlo con un altro nome.",
                                             vantor::TTipoMessaggio::Avviso);
            }
        }
        // 7. Concrete mixes by default (a saved report keeps its own).
        if (!letto)
            ValoriDefaultImpasti(DatiRelazione(), editori_.Materiali);
        if (QAction* a = Azione(QStringLiteral("Datiimp")))
            a->setEnabled(true);
        // The controls are filled when both the import and the reopening are over, so they show
        // the final record.
        VarToEdit();
        // 3. The list of responsibilities of the user, or the default topics.
        RespComp = CompetenzeDefault();
        // The defaults are already in RespComp, so a list that cannot be read is told but does not
        // stop the opening. FissaCompetenze then acts on the list just loaded.
        try {
            CaricaListaCompetenze(FileCompetenze(), RespComp);
            FissaCompetenze(RespComp);
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Avviso);
        }
        RecordInGrigliaCompetenze();
        // Follows the filling of the fields and of the grid, since the tree's icons are decided
        // from what the controls contain.
        AggiornaIcone();
        if (auto* l = stato_->findChildren<QLabel*>().value(1); l != nullptr && !avvisoRiapertura.empty()) {
            l->setText(Q(avvisoRiapertura));
            l->setToolTip(Q(avvisoRiapertura));
        }
        // Last before showing: filling the window must not leave it marked, or closing it at once
        // would ask to save.
        AzzeraModificato();
        // 9. Modal.
        esito = exec();
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        esito = 0;
    }
    return esito;
}

} // namespace ovrum
