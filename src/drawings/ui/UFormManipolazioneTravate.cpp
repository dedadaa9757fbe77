#include "drawings/ui/UFormManipolazioneTravate.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "drawings/UGraficizzazioneVar.h"
#include "drawings/editor/UVerificheManipolazione.h"
#include "drawings/ui/UCanvasArmature.h"
#include "drawings/ui/UFormManipolaTravataCA.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"

namespace drawings {

namespace {

QString QManip(const std::string& s) { return QString::fromStdString(s); }

using O = TFUManipolazioneTravateCA_OP;

const char* NomeTipoFerroManip(uint8_t t)
{
    using namespace checkdata;
    switch (t) {
    case TF_DirittoSup: return "dritto superiore";
    case TF_DirittoInf: return "dritto inferiore";
    case TF_MonconeSupSx: return "moncone superiore sinistro";
    case TF_MonconeSupDx: return "moncone superiore destro";
    case TF_MonconeInfSx: return "moncone inferiore sinistro";
    case TF_MonconeInfDx: return "moncone inferiore destro";
    case TF_Sagomato: return "sagomato";
    case TF_FerroDiPareteAnima_Inf:
    case TF_FerroDiPareteAnima_Sup: return "di parete";
    case TF_DirittoAlaSup: return "d'ala superiore";
    case TF_DirittoAlaInf: return "d'ala inferiore";
    case TF_Mollettone: return "mollettone";
    default: return "";
    }
}

} // namespace

TFUManipolazioneTravateCA::TFUManipolazioneTravateCA(QWidget* parent) : QDialog(parent)
{
    auto* radice = new QVBoxLayout(this);
    radice->setContentsMargins(2, 2, 2, 0);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    radice->addWidget(ToolBar1);
    auto vista = [&](const char* testo, bool giu) {
        QAction* a = ToolBar1->addAction(QString::fromUtf8(testo));
        a->setCheckable(true);
        a->setChecked(giu);
        connect(a, &QAction::toggled, this, [this] { AggiornaSchema(); });
        return a;
    };
    TB_Esito = vista("Esito", true);
    TB_M13 = vista("Momento 1-3", false);
    TB_T13 = vista("Taglio 1-3", false);
    TB_S_FLessione = vista("Flessione", false);
    TB_S_Taglio = vista("Taglio", false);
    TB_S_Deformabilita = vista("Deformabilità", false);
    TB_S_StatoTens = vista("Stato Tensionale", false);
    TB_S_Fessurazione = vista("Fessurazione", false);
    // The operations on a row of their own: with the views on one row the
    // last ones would fall out of sight.
    ToolBarOperazioni = new QToolBar(this);
    ToolBarOperazioni->setToolButtonStyle(Qt::ToolButtonTextOnly);
    radice->addWidget(ToolBarOperazioni);
    auto* gruppo = new QActionGroup(this);
    auto operazione = [&](const char* testo, O o) {
        QAction* a = ToolBarOperazioni->addAction(QString::fromUtf8(testo));
        a->setCheckable(true);
        gruppo->addAction(a);
        connect(a, &QAction::triggered, this, [this, o] { ImpostaOperazione(o); });
        return a;
    };
    TB_Int_Fer_Sup = operazione("Introduci armature superiori", O::intro_sup);
    TB_Int_Fer_Par = operazione("Gestione armature di parete", O::intro_parete);
    TB_Int_Fer_Inf = operazione("Introduci armature inferiori", O::intro_inf);
    TB_Gestione_Staffe = operazione("Gestione staffe", O::modStaffe);
    TB_Modifica = operazione("Modifica", O::modif);
    TB_Elimina = operazione("Elimina", O::canc);
    TB_Misura = operazione("Misura", O::calcdist);
    ToolBarOperazioni->addSeparator();
    TB_Annulla = ToolBarOperazioni->addAction(QStringLiteral("Annulla modifica"));
    connect(TB_Annulla, &QAction::triggered, this, [this] { AnnullaModifica(); });

    auto* divisore = new QSplitter(Qt::Horizontal, this);
    radice->addWidget(divisore, 1);
    DXFInputGr1 = new TCanvasArmature(divisore);
    DXFInputGr1->DXF_MouseMove = [this](float x, float y) { DXFInputGr1DXF_MouseMove(x, y); };
    DXFInputGr1->DXF_FineInput = [this](const std::vector<vantor::TPointS>& p) { DXFInputGr1DXF_FineInput(p); };
    divisore->addWidget(DXFInputGr1);

    auto* Panel1 = new QWidget(divisore);
    auto* destra = new QVBoxLayout(Panel1);
    destra->setContentsMargins(4, 0, 0, 0);
    SpeedButton1 = new QPushButton(Panel1);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { close(); });
    destra->addWidget(SpeedButton1);

    PanModif = new QWidget(Panel1);
    auto* pm = new QHBoxLayout(PanModif);
    pm->setContentsMargins(0, 0, 0, 0);
    Label3 = new QLabel(PanModif);
    edit_NFerri = new QSpinBox(PanModif);
    edit_NFerri->setRange(0, 255);
    edit_NFerri->setValue(2);
    Label2 = new QLabel(PanModif);
    cmbDFerri = new QComboBox(PanModif);
    for (int d = 8; d <= 32; d += 2)
        cmbDFerri->addItem(QString::number(d));
    cmbDFerri->setCurrentText(QStringLiteral("16"));
    SpeedButton3 = new QPushButton(PanModif);
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    pm->addWidget(Label3);
    pm->addWidget(edit_NFerri);
    pm->addWidget(Label2);
    pm->addWidget(cmbDFerri);
    pm->addWidget(SpeedButton3);
    destra->addWidget(PanModif);

    PanStaffe = new QWidget(Panel1);
    auto* pst = new QVBoxLayout(PanStaffe);
    pst->setContentsMargins(0, 0, 0, 0);
    StaticText1 = new QLabel(PanStaffe);
    StaticText1->setStyleSheet(QStringLiteral("font-weight: bold"));
    pst->addWidget(StaticText1);
    auto* fst = new QFormLayout();
    NxLuce = new QLabel(PanStaffe);
    fst->addRow(QStringLiteral("Luce"), NxLuce);
    NxComboBoxItem1 = new QComboBox(PanStaffe);
    for (int d = 6; d <= 32; d += 2)
        NxComboBoxItem1->addItem(QString::number(d));
    fst->addRow(QStringLiteral("Diametro"), NxComboBoxItem1);
    NxNumbracci = new QComboBox(PanStaffe);
    for (int b = 2; b <= 10; b += 2)
        NxNumbracci->addItem(QString::number(b));
    fst->addRow(QStringLiteral("Numero Bracci"), NxNumbracci);
    NxNumBlocchi = new QLabel(PanStaffe);
    fst->addRow(QStringLiteral("Numero Blocchi"), NxNumBlocchi);
    pst->addLayout(fst);
    for (int b = 0; b < 3; ++b) {
        auto* blocco = new QWidget(PanStaffe);
        auto* bl = new QHBoxLayout(blocco);
        bl->setContentsMargins(0, 0, 0, 0);
        bl->addWidget(new QLabel(QStringLiteral("Blocco %1").arg(QChar('A' + b)), blocco));
        bl->addWidget(new QLabel(QStringLiteral("lung."), blocco));
        // A and C are given; B is what they leave of the span, shown.
        auto* lung = new QDoubleSpinBox(blocco);
        lung->setDecimals(1);
        lung->setRange(0, 100000);
        lung->setSingleStep(5);
        if (b == 1) {
            lung->setReadOnly(true);
            lung->setButtonSymbols(QAbstractSpinBox::NoButtons);
        } else {
            connect(lung, &QDoubleSpinBox::valueChanged, this, [this] { AggiornaLunghezzaBloccoB(); });
        }
        bl->addWidget(lung);
        bl->addWidget(new QLabel(QStringLiteral("Passo"), blocco));
        auto* passo = new QDoubleSpinBox(blocco);
        passo->setDecimals(1);
        passo->setRange(0, 100);
        passo->setSingleStep(1);
        bl->addWidget(passo);
        pst->addWidget(blocco);
        (b == 0 ? NxTextBA : b == 1 ? NxTextBB : NxTextBC) = blocco;
        (b == 0 ? NxlungA : b == 1 ? NxlungB : NxlungC) = lung;
        (b == 0 ? NxPassoA : b == 1 ? NxPassoB : NxPassoC) = passo;
    }
    CheckBox1 = new QCheckBox(PanStaffe);
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    pst->addWidget(CheckBox1);
    SpeedButton2 = new QPushButton(PanStaffe);
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    pst->addWidget(SpeedButton2);
    PanStaffe->hide();
    destra->addWidget(PanStaffe);

    ListaFerri = new QListWidget(Panel1);
    connect(ListaFerri, &QListWidget::currentRowChanged, this, [this](int r) {
        if (!sessione_ || r < 0 || static_cast<std::size_t>(r) >= sessione_->Ferri.size())
            return;
        const auto& f = sessione_->Ferri[static_cast<std::size_t>(r)];
        vantor::TVetPointS p;
        for (int j = 1; j <= f.Nv; ++j)
            p.push_back({f.Vertici[static_cast<std::size_t>(j)].x, f.Vertici[static_cast<std::size_t>(j)].y});
        DXFInputGr1->setEvidenziati({p});
    });
    destra->addWidget(ListaFerri, 2);
    TreeViewEx1 = new QTreeWidget(Panel1);
    TreeViewEx1->setHeaderHidden(true);
    connect(TreeViewEx1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) { AlberoEsitiClick(it); });
    destra->addWidget(TreeViewEx1, 2);
    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(130);
    destra->addWidget(Memo1);
    CheckBox2 = new QCheckBox(Panel1);
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { AggiornaAlberoEsiti(); });
    destra->addWidget(CheckBox2);
    PanelSegnalazione = new QWidget(Panel1);
    auto* ps = new QVBoxLayout(PanelSegnalazione);
    auto* l1 = new QLabel(QStringLiteral("ATTENZIONE"), PanelSegnalazione);
    l1->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    auto* l4 = new QLabel(QStringLiteral("Eseguendo la manipolazione dei ferri la verifica a taglio-torsione non "
                                         "sarà effettuata nelle corrispondenti campate"),
                          PanelSegnalazione);
    l4->setWordWrap(true);
    ps->addWidget(l1);
    ps->addWidget(l4);
    PanelSegnalazione->hide();
    destra->addWidget(PanelSegnalazione);
    divisore->addWidget(Panel1);
    divisore->setStretchFactor(0, 4);
    divisore->setStretchFactor(1, 1);

    StatusBar1 = new QStatusBar(this);
    radice->addWidget(StatusBar1);
    ImpostaTestiFinestra();
    resize(1200, 700);
}

TFUManipolazioneTravateCA::~TFUManipolazioneTravateCA() = default;

void TFUManipolazioneTravateCA::ImpostaTestiFinestra()
{
    setWindowTitle(QStringLiteral("Manipolazione Armature"));
    SpeedButton1->setText(QStringLiteral("Chiudi"));
    SpeedButton1->setToolTip(QStringLiteral("Salva le modifiche effettuate sul telaio corrente"));
    SpeedButton3->setText(QStringLiteral("Aggiorna"));
    Label3->setText(QStringLiteral("Numero armature"));
    Label2->setText(QStringLiteral("Diametro"));
    CheckBox2->setText(QStringLiteral("Controllo minimi normativa"));
    CheckBox1->setText(QStringLiteral("Blocchi A e C uguali"));
    SpeedButton2->setText(QStringLiteral("Aggiorna staffe"));
    SpeedButton2->setToolTip(QStringLiteral("Salva le modifiche effettuate sul telaio corrente"));
    for (QAction* a : {TB_Esito, TB_M13, TB_T13, TB_S_FLessione, TB_S_Taglio, TB_S_Deformabilita,
                       TB_S_Fessurazione, TB_Int_Fer_Sup, TB_Int_Fer_Par, TB_Int_Fer_Inf, TB_Gestione_Staffe,
                       TB_Modifica, TB_Elimina, TB_Misura})
        a->setToolTip(a->text());
}

void TFUManipolazioneTravateCA::Prepara(const nubrel::TInputMovra& inputF, TArrayFerriTelai& VFerriTelai,
                                        int NumTelaio)
{
    op = O::none;
    sessione_ = std::make_unique<TSessioneManipolazioneTravata>(inputF, VFerriTelai);
    AttivaVerificheTravataManipolazione(*sessione_);
    sessione_->Apri(NumTelaio);
    const TVerificheSle sle = sessione_->VerificheSle();
    TB_S_Deformabilita->setEnabled(sle.VerSleRd || sle.VerSleFd || sle.VerSleQd);
    TB_S_StatoTens->setEnabled(sle.VerSleRt || sle.VerSleFt || sle.VerSleQt);
    TB_S_Fessurazione->setEnabled(sle.VerSleRf || sle.VerSleFf || sle.VerSleQf);
    TB_M13->setEnabled(sessione_->MomentoAbilitato());
    // The live checks run the span checker, whose shear-torsion interaction
    // the blocks' outcomes take in: the warning that edited spans leave it
    // out does not hold here.
    PanelSegnalazione->setVisible(false);
    // The wall-bar groups and the shape of a bar are edited in the
    // single-bar window; the stirrups in the panel beside the canvas.
    TB_Int_Fer_Par->setEnabled(true);
    TB_Gestione_Staffe->setEnabled(true);
    PanStaffe->hide();
    CampCorr = -1;
    DXFInputGr1->setDisegno(&sessione_->Disegno.Disegno());
    DXFInputGr1->setBinari(&sessione_->binari);
    Aggiorna();
    DXFInputGr1->ZoomExtents();
}

int TFUManipolazioneTravateCA::Showmodal(const nubrel::TInputMovra& inputF, TArrayFerriTelai& VFerriTelai,
                                         bool Ripristina, int NumTelaio)
{
    FlagRipristina = Ripristina;
    if (Ripristina) {
        try {
            RipristinaTravata(inputF, VFerriTelai, NumTelaio);
            if (SegnaArchivioModificato)
                SegnaArchivioModificato();
        } catch (const std::exception& e) {
            Messaggio(e.what());
        }
        return 6;
    }
    Prepara(inputF, VFerriTelai, NumTelaio);
    return exec();
}

void TFUManipolazioneTravateCA::Messaggio(const std::string& testo)
{
    std::string t = testo;
    for (auto& c : t)
        if (c == '\r')
            c = '\n';
    vantor::dialoghi().Messaggio(t, vantor::TTipoMessaggio::Informazione);
}

void TFUManipolazioneTravateCA::ImpostaOperazione(O o)
{
    op = o;
    FeSel = -1;
    DXFInputGr1->setEvidenziati({});
    // Inserting takes the two ends along the track; measuring two points.
    DXFInputGr1->setTipoInput(o == O::intro_sup || o == O::intro_inf || o == O::calcdist ? 2 : 1);
    StatusBar1->showMessage(o == O::intro_sup || o == O::intro_inf
                                ? QStringLiteral("Cliccare l'inizio e la fine del ferro sul binario")
                            : o == O::calcdist  ? QStringLiteral("Cliccare i due punti da misurare")
                            : o == O::modStaffe || o == O::intro_parete ? QStringLiteral("Cliccare la campata")
                                                : QStringLiteral("Cliccare il ferro"));
    PanStaffe->setVisible(o == O::modStaffe && CampCorr >= 1);
}

void TFUManipolazioneTravateCA::DXFInputGr1DXF_MouseMove(float X, float Y)
{
    if (!sessione_)
        return;
    auto& s = *sessione_;
    Memo1->clear();
    int k = 0, j = 0;
    if (s.SezioneVicina(X, k, j)) {
        const auto& z = s.CampateVerifica[static_cast<std::size_t>(k)].Sez[static_cast<std::size_t>(j)];
        QString t = QStringLiteral("Camp. %1 - Sez. %2\n").arg(k).arg(j + 1);
        auto riga = [&](const char* f, double v) { t += QManip(vantor::Format(f, {v})) + QLatin1Char('\n'); };
        if (TB_M13->isEnabled()) {
            riga("M13sol max %12.2n", z.InvSlu[1][5] / 100);
            riga("M13sol min %12.2n", z.InvSlu[0][5] / 100);
            riga("M13res max %12.2n", -z.MomResInf);
            riga("M13res min %12.2n", -z.MomResSup);
            t += QLatin1Char('\n');
        }
        if (TB_T13->isEnabled() && s.MetodoVerifica() == 1) {
            riga("T13 sig amm %12.2n", s.CampateVerifica[static_cast<std::size_t>(k)].samm);
            riga("T13 sig cal %12.2n", z.TagResSup);
        } else if (TB_T13->isEnabled()) {
            riga("T13sol max %12.2n", z.InvSlu[1][6]);
            riga("T13sol min %12.2n", z.InvSlu[0][6]);
            riga("T13res max %12.2n", z.TagResSup);
            riga("T13res min %12.2n", z.TagResInf);
        }
        // The service stresses and crack width of the quasi-permanent
        // combination, where the checks ran.
        if (TB_S_StatoTens->isEnabled() && z.Sle_Q.St_s > 0) {
            riga("Sig c qp %12.2n", z.Sle_Q.SigmaC);
            riga("Sig s qp %12.2n", z.Sle_Q.SigmaS);
        }
        if (TB_S_Fessurazione->isEnabled() && z.Sle_Q.Fe_s > 0)
            riga("Wk qp %12.3n", z.Sle_Q.Wk);
        // The stirrup block of the section, as its shear check found it.
        for (const auto& b : s.CampateVerifica[static_cast<std::size_t>(k)].Blocchi)
            if (z.Pt.X >= std::min(b.xi, b.xf) - 1e-3f && z.Pt.X <= std::max(b.xi, b.xf) + 1e-3f) {
                t += QStringLiteral("Staffe %1: Ø%2/%3 %4 br.\n")
                         .arg(QChar(b.Nome))
                         .arg(b.Diametro)
                         .arg(QManip(vantor::FormatoDecimaliMax(b.Passo, 1)))
                         .arg(b.Bracci);
                riga("VEd %12.2n", b.VEd);
                riga("VRd %12.2n", b.VRd);
                riga("Cs taglio %8.2n", b.CoeffTaglio);
                if (b.TEd > 0)
                    riga("Cs torsione %8.2n", b.CoeffTorsione);
                break;
            }
        Memo1->setPlainText(t);
    }
    // The hover selection: the bar picked next is painted over the rest.
    FeSel = s.Selezione(op, X, Y);
    std::vector<vantor::TVetPointS> ev;
    if ((op == O::modif || op == O::canc) && FeSel >= 0) {
        const auto& f = s.Ferri[static_cast<std::size_t>(FeSel)];
        vantor::TVetPointS inPosto, esploso;
        for (int v = 1; v <= f.Nv; ++v) {
            const auto& p = f.Vertici[static_cast<std::size_t>(v)];
            inPosto.push_back({p.x, p.y});
            esploso.push_back({p.x, p.y - f.SfasaYcm});
        }
        ev = {inPosto, esploso};
    }
    DXFInputGr1->setEvidenziati(ev);
}

void TFUManipolazioneTravateCA::DXFInputGr1DXF_FineInput(const std::vector<vantor::TPointS>& punti)
{
    if (!sessione_ || punti.empty())
        return;
    auto& s = *sessione_;
    const vantor::TPointS P = punti[0];
    switch (op) {
    case O::intro_sup:
    case O::intro_inf: {
        if (s.Selezione(op, P.X, P.Y) < 0)
            return;
        const int tratto = CampataAllAscissaTravata(s.Dati, P.X);
        if (tratto < 1 || CampataTravata(s.Dati, s.Dati.CampataTratto[tratto]).TipoTra == 0) {
            Messaggio("Impossible inserire ferri di parete nell'area selezionata.\rSelezionare un'area differente.");
            return;
        }
        const vantor::TPointS Q2 = punti.size() > 1 ? punti[1] : P;
        std::string msg;
        const auto f = s.FerroSuBinario(op, P, P.X, Q2.X, std::max(1, edit_NFerri->value()),
                                        cmbDFerri->currentText().toInt(), msg);
        if (!f) {
            Messaggio(msg);
            return;
        }
        // The new bar goes through the single-bar window, which gives it
        // the design anchorage at both ends; cancelled, nothing is added.
        if (!ModificaFerroSingolo(-1, *f, true))
            return;
        break;
    }
    case O::intro_parete: {
        const int i = s.Selezione(op, P.X, P.Y);
        if (i < 1)
            return;
        GestioneFerriParete(P, i);
        break;
    }
    case O::modif: {
        const int a = s.Selezione(op, P.X, P.Y);
        if (a < 0)
            return;
        const auto& f = s.Ferri[static_cast<std::size_t>(a)];
        const uint8_t tf = f.TipoFerro;
        // A web bar opens its group, a top or bottom bar the single-bar
        // window; a flange bar only its count and diameter, here.
        if (tf == checkdata::TF_FerroDiPareteAnima_Inf || tf == checkdata::TF_FerroDiPareteAnima_Sup) {
            GestioneFerriParete(P, -1);
            break;
        }
        if (tf != checkdata::TF_DirittoAlaSup && tf != checkdata::TF_DirittoAlaInf && tf != checkdata::TF_Mollettone) {
            const checkdata::TFerroTravata copia = f;
            ModificaFerroSingolo(a, copia, false);
            break;
        }
        FeMod = a;
        const bool ala = f.TipoFerro == checkdata::TF_DirittoAlaSup || f.TipoFerro == checkdata::TF_DirittoAlaInf;
        edit_NFerri->setVisible(!ala);
        Label3->setVisible(!ala);
        edit_NFerri->setValue(f.Num);
        cmbDFerri->setCurrentText(QString::number(f.fi));
        PanModif->show();
        ListaFerri->setCurrentRow(a);
        StatusBar1->showMessage(QStringLiteral("Ferro %1: numero e diametro, poi \"Aggiorna\"").arg(a + 1));
        return;
    }
    case O::canc: {
        const int a = s.Selezione(op, P.X, P.Y);
        if (a < 0)
            return;
        const uint8_t t = s.Ferri[static_cast<std::size_t>(a)].TipoFerro;
        if (t == checkdata::TF_DirittoAlaSup || t == checkdata::TF_DirittoAlaInf) {
            Messaggio("Impossibile eliminare il ferro selezionato.");
            return;
        }
        if (vantor::dialoghi().Domanda("Elimino il ferro selezionato?", false) != vantor::TRisposta::Si)
            return;
        const auto e = s.EliminaFerro(a);
        if (!e.Eseguita)
            Messaggio(e.Messaggio);
        break;
    }
    case O::modStaffe: {
        const int i = s.Selezione(op, P.X, P.Y);
        if (i < 1)
            return;
        CaricaStaffeCampata(s.Dati.CampataTratto[i]);
        return;
    }
    case O::calcdist:
        if (punti.size() >= 2)
            Messaggio(TSessioneManipolazioneTravata::Misura(punti[0], punti[1]));
        return;
    default: return;
    }
    FeSel = -1;
    Aggiorna();
}

bool TFUManipolazioneTravateCA::ModificaFerroSingolo(int a, const checkdata::TFerroTravata& f, bool nuovo)
{
    if (!sessione_)
        return false;
    // A generated bar whose anchorages the check designed: its geometry
    // edited by hand would lose them, so the user may keep to count and
    // diameter.
    bool blocca = false;
    if (!nuovo && checkdata::PreferenzeVerifiche().Varie.PersAncor_Attiva && !f.daMAnipolazione)
        blocca = vantor::dialoghi().Domanda(kDomandaSoloNumeroEDiametro, false) == vantor::TRisposta::Si;
    TFUManipolaTravataCA w(this);
    w.Prepara(*sessione_, f, nuovo, blocca);
    if (blocca) {
        // Only the count-and-diameter panel: a small window at the right.
        w.resize(250, 420);
        w.move(x() + width() - w.width() - 30, y() + 30);
    }
    const bool ok = EseguiFerroSingolo ? EseguiFerroSingolo(w) : w.exec() == QDialog::Accepted;
    if (!ok)
        return false;
    checkdata::TFerroTravata r;
    checkdata::CopiaFerroTravata(f, r);
    w.Scrivi(r);
    // Count and diameter only: the bar keeps its shape and stays the
    // generated one.
    const auto e = blocca ? sessione_->AggiornaNumeroDiametro(a, r.Num, r.fi) : sessione_->ApplicaFerroSingolo(a, r);
    if (!e.Eseguita) {
        Messaggio(e.Messaggio);
        return false;
    }
    return true;
}

bool TFUManipolazioneTravateCA::GestioneFerriParete(vantor::TPointS P, int Tratto)
{
    if (!sessione_)
        return false;
    auto& s = *sessione_;
    std::string msg;
    const auto g = s.GruppoParete(Tratto < 1 ? O::modif : O::intro_parete, P, Tratto, msg);
    if (!g) {
        Messaggio(msg);
        return false;
    }
    const int idT = Tratto >= 1 ? Tratto : CampataAllAscissaTravata(s.Dati, P.X);
    TFUManipolaTravataCA w(this);
    w.PreparaParete(s, idT, g->Gruppo, g->Nuovo);
    const bool ok = EseguiFerroSingolo ? EseguiFerroSingolo(w) : w.exec() == QDialog::Accepted;
    if (!ok)
        return false;
    TArrayFerroTravata r;
    w.ScriviParete(r);
    const auto e = s.ApplicaGruppoParete(g->Posizioni, r);
    if (!e.Eseguita) {
        Messaggio(e.Messaggio);
        return false;
    }
    return true;
}

void TFUManipolazioneTravateCA::AnnullaModifica()
{
    if (sessione_ && sessione_->Annulla())
        Aggiorna();
}

void TFUManipolazioneTravateCA::SpeedButton3Click()
{
    if (!sessione_ || FeMod == -1)
        return;
    const auto e = sessione_->AggiornaNumeroDiametro(FeMod, edit_NFerri->value(), cmbDFerri->currentText().toInt());
    if (!e.Eseguita) {
        Messaggio(e.Messaggio);
        return;
    }
    FeMod = -1;
    Aggiorna();
}

void TFUManipolazioneTravateCA::CaricaStaffeCampata(int k)
{
    if (!sessione_)
        return;
    const auto st = sessione_->StaffeCampata(k);
    if (!st) {
        Messaggio("Staffe della campata non registrate: eseguire le verifiche");
        return;
    }
    CampCorr = k;
    StaticText1->setText(QStringLiteral("Staffe per la campata %1").arg(k));
    NxLuce->setText(QManip(vantor::FormatoDecimaliMax(sessione_->LuceStaffeCampata(k), 1)));
    NxComboBoxItem1->setCurrentText(QString::number(st->Diametro));
    NxNumbracci->setCurrentText(QString::number(std::max(st->Bracci, 2)));
    NxNumBlocchi->setText(QString::number(st->NumZone));
    luceStaffe_ = sessione_->LuceStaffeCampata(k);
    caricamento_ = true;
    for (int b = 0; b < 3; ++b) {
        NxTextB(b)->setVisible(st->NumZone > b);
        Nxlung(b)->setValue(st->Lunghezze[static_cast<std::size_t>(b)]);
        NxPasso(b)->setValue(st->Passi[static_cast<std::size_t>(b)] / 10.0);
    }
    // One block is the whole span: its length is not the user's.
    Nxlung(0)->setEnabled(st->NumZone > 2);
    caricamento_ = false;
    // A and C alike keep the tick; otherwise it stays as it was.
    if (st->NumZone > 2)
        CheckBox1->setChecked(Nxlung(0)->text() == Nxlung(2)->text() &&
                              NxPasso(0)->text() == NxPasso(2)->text());
    CheckBox1->setEnabled(st->NumZone > 2);
    CheckBox1Click();
    PanStaffe->show();
    StatusBar1->showMessage(QStringLiteral("Campata %1: staffe, poi \"Aggiorna staffe\"").arg(k));
}

void TFUManipolazioneTravateCA::CheckBox1Click()
{
    NxPasso(2)->setEnabled(!CheckBox1->isChecked());
    Nxlung(2)->setEnabled(!CheckBox1->isChecked());
    AggiornaLunghezzaBloccoB();
}

void TFUManipolazioneTravateCA::AggiornaLunghezzaBloccoB()
{
    if (caricamento_ || !NxTextBC->isVisibleTo(PanStaffe))
        return;
    const double c = CheckBox1->isChecked() ? Nxlung(0)->value() : Nxlung(2)->value();
    Nxlung(1)->setValue(std::max(0.0, luceStaffe_ - Nxlung(0)->value() - c));
}

bool TFUManipolazioneTravateCA::AggiornaStaffeCampata(int k)
{
    auto prima = sessione_ ? sessione_->StaffeCampata(k) : std::nullopt;
    if (!prima)
        return false;
    checks::TStaffeElementoCA st = *prima;
    st.Diametro = NxComboBoxItem1->currentText().toInt();
    st.Bracci = NxNumbracci->currentText().toInt();
    for (int b = 0; b < st.NumZone && b < 3; ++b) {
        const bool uguale = b == 2 && CheckBox1->isChecked();
        st.Passi[static_cast<std::size_t>(b)] = static_cast<float>(10.0 * NxPasso(uguale ? 0 : b)->value());
        st.Lunghezze[static_cast<std::size_t>(b)] = static_cast<float>(Nxlung(uguale ? 0 : b)->value());
    }
    // End blocks given a length of the user's (or given before) keep it
    // from now on; lengths left as the check laid them stay the check's.
    if (st.NumZone == 3)
        for (std::size_t b : {std::size_t{0}, std::size_t{2}})
            if (std::fabs(st.Lunghezze[b] - prima->Lunghezze[b]) > 0.05f)
                st.LunghezzeDate = true;
    const auto e = sessione_->AggiornaStaffeCampata(k, st);
    if (!e.Eseguita) {
        Messaggio(e.Messaggio);
        return false;
    }
    return true;
}

void TFUManipolazioneTravateCA::SpeedButton2Click()
{
    if (CampCorr < 1 || !AggiornaStaffeCampata(CampCorr))
        return;
    CaricaStaffeCampata(CampCorr);
    Aggiorna();
}

void TFUManipolazioneTravateCA::AggiornaSchema()
{
    if (!sessione_)
        return;
    auto& s = *sessione_;
    TVisteSchema v;
    v.TB_Esito = TB_Esito->isChecked();
    v.TB_M13 = TB_M13->isChecked();
    v.TB_T13 = TB_T13->isChecked();
    v.TB_S_FLessione = TB_S_FLessione->isChecked();
    v.TB_S_Taglio = TB_S_Taglio->isChecked();
    v.TB_S_Deformabilita = TB_S_Deformabilita->isChecked();
    v.TB_S_StatoTens = TB_S_StatoTens->isChecked();
    v.TB_S_Fessurazione = TB_S_Fessurazione->isChecked();
    s.Scale.ScalaSoll = CalcolaScalaSollecitazioni(s.Dati, s.CampateVerifica, s.MetodoVerifica(), v.TB_T13,
                                                   s.MaxResFl, s.MaxResTg, s.MaxSoll);
    DXFInputGr1->setSchema(ConZonePiega(s.ZonePiegaCampata,
                                        DisegnaTravataManipolazione(s.Dati, s.MetodoVerifica(), s.CampateTravata(),
                                                                    s.CampateVerifica, s.BaseYSchema, s.Scale,
                                                                    s.VerificheSle(), v, true)));
}

void TFUManipolazioneTravateCA::Aggiorna()
{
    auto& s = *sessione_;
    const int riga = ListaFerri->currentRow();
    ListaFerri->clear();
    for (std::size_t i = 0; i < s.Ferri.size(); ++i) {
        const auto& f = s.Ferri[i];
        // The length the bar's lane label prints.
        const long long l = LunghezzaEtichettaFerro(f);
        ListaFerri->addItem(QStringLiteral("%1. %2Ø%3 %4 L=%5%6")
                                .arg(i + 1)
                                .arg(f.Num)
                                .arg(f.fi)
                                .arg(QString::fromUtf8(NomeTipoFerroManip(f.TipoFerro)))
                                .arg(static_cast<qlonglong>(l))
                                .arg(f.daMAnipolazione ? QStringLiteral(" *") : QString()));
    }
    if (riga >= 0 && riga < ListaFerri->count())
        ListaFerri->setCurrentRow(riga);
    AggiornaAlberoEsiti();
    AggiornaSchema();
    TB_Annulla->setEnabled(s.PuoAnnullare());
    DXFInputGr1->setDisegno(&s.Disegno.Disegno());
    StatusBar1->showMessage(QStringLiteral("%1 ferri%2")
                                .arg(s.Ferri.size())
                                .arg(s.FlagModifiche ? QStringLiteral(" - modifiche non salvate") : QString()));
}

void TFUManipolazioneTravateCA::AggiornaAlberoEsiti()
{
    if (!sessione_)
        return;
    const auto& s = *sessione_;
    TreeViewEx1->clear();
    TOpzioniAlberoEsiti o;
    o.ControlloMinimi = CheckBox2->isChecked();
    o.Sle = s.VerificheSle();
    o.TestoTensioni = checkdata::DescrizioneStatoTensionale(checkdata::DatiModelloVerifiche(s.Modello()).Normativa);
    const auto albero = AlberoEsiti(s.CampateVerifica, o);
    if (albero.empty()) {
        auto* it = new QTreeWidgetItem(TreeViewEx1, {QStringLiteral("Nessuna sezione di verifica")});
        it->setDisabled(true);
    }
    // Each item keeps the check-mode button a click on it selects.
    const std::function<void(QTreeWidgetItem*, const TVoceEsiti&)> aggiungi = [&](QTreeWidgetItem* padre,
                                                                                 const TVoceEsiti& v) {
        auto* it = new QTreeWidgetItem(padre, {QManip(v.Testo)});
        it->setData(0, Qt::UserRole, v.Tag);
        if (!v.Messaggio.empty()) {
            it->setData(0, Qt::UserRole + 1, QManip(v.Messaggio));
            it->setToolTip(0, QManip(v.Messaggio));
        }
        for (const auto& f : v.Figli)
            aggiungi(it, f);
        it->setExpanded(true);
    };
    for (const auto& r : albero) {
        auto* it = new QTreeWidgetItem(TreeViewEx1, {QManip(r.Didascalia)});
        it->setData(0, Qt::UserRole, 0);
        if (r.Verificata)
            it->setForeground(0, !r.Esito                 ? QColor(255, 0, 0)
                                 : r.MinimiNonControllati ? QColor(200, 110, 0)
                                                          : QColor(0, 128, 0));
        for (const auto& v : r.Voci)
            aggiungi(it, v);
        if (!r.SezioneGovernante.Testo.empty())
            aggiungi(it, r.SezioneGovernante);
        it->setExpanded(!r.Esito || r.MinimiNonControllati);
    }
}

void TFUManipolazioneTravateCA::AlberoEsitiClick(QTreeWidgetItem* it)
{
    if (!it)
        return;
    QAction* const azioni[] = {nullptr, TB_S_FLessione, TB_S_Taglio, TB_S_Deformabilita, TB_S_StatoTens,
                               TB_S_Fessurazione};
    const int tag = it->data(0, Qt::UserRole).toInt();
    if (tag >= 1 && tag <= 5 && azioni[tag] && azioni[tag]->isEnabled())
        azioni[tag]->setChecked(true);
    // A section of the given bars: its moments in the status bar.
    if (const QString m = it->data(0, Qt::UserRole + 1).toString(); !m.isEmpty())
        StatusBar1->showMessage(m);
}

bool TFUManipolazioneTravateCA::FormCloseQuery()
{
    if (!sessione_ || !sessione_->FlagModifiche)
        return true;
    const vantor::TRisposta r = vantor::dialoghi().Domanda("Vuoi salvare le modifiche effettuate?", true);
    if (r == vantor::TRisposta::Annulla)
        return false;
    if (r == vantor::TRisposta::No)
        return true;
    try {
        sessione_->Salva();
    } catch (const std::exception& e) {
        // Nothing was written: the user may try again or leave without saving.
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    if (SegnaArchivioModificato)
        SegnaArchivioModificato();
    return true;
}

void TFUManipolazioneTravateCA::closeEvent(QCloseEvent* e)
{
    if (chiusuraConsentita_ || FormCloseQuery()) {
        chiusuraConsentita_ = true;
        e->accept();
        QDialog::done(QDialog::Accepted);
    } else {
        e->ignore();
    }
}

void TFUManipolazioneTravateCA::reject()
{
    if (chiusuraConsentita_ || FormCloseQuery()) {
        chiusuraConsentita_ = true;
        QDialog::reject();
    }
}

} // namespace drawings
