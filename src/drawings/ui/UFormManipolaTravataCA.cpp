#include "drawings/ui/UFormManipolaTravataCA.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cmath>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "drawings/ui/UCanvasArmature.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Formato.h"

namespace drawings {

namespace {

QString Q2(double v) { return QString::number(v, 'f', 2); }

float Ammorsamento() { return static_cast<float>(checkdata::PreferenzeGraficizzazione().LungAmmorsamentoMonconi); }

} // namespace

TFUManipolaTravataCA::TFUManipolaTravataCA(QWidget* parent) : QDialog(parent)
{
    auto* radice = new QVBoxLayout(this);
    radice->setContentsMargins(2, 2, 2, 0);
    auto* divisore = new QSplitter(Qt::Horizontal, this);
    radice->addWidget(divisore, 1);
    InputGr1 = new TCanvasArmature(divisore);
    InputGr1->setTipoInput(1);
    InputGr1->DXF_MouseMove = [this](float x, float y) { InputGr1MouseMove(x, y); };
    InputGr1->DXF_FineInput = [this](const std::vector<vantor::TPointS>& p) {
        if (p.empty())
            return;
        if (fn == TModF_Allunga)
            InputGr1ElemInput(p[0].X, p[0].Y);
        else
            InputGr1ElemSelez(p[0].X, p[0].Y);
    };
    divisore->addWidget(InputGr1);

    auto* Panel1 = new QWidget(divisore);
    auto* destra = new QVBoxLayout(Panel1);
    destra->setContentsMargins(4, 0, 0, 0);
    ST_BloccaGeom = new QLabel(Panel1);
    ST_BloccaGeom->setWordWrap(true);
    ST_BloccaGeom->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    ST_BloccaGeom->hide();
    destra->addWidget(ST_BloccaGeom);
    // The bar inspector: one property per row.
    auto* gruppo = new QGroupBox(QStringLiteral("Gestione armature"), Panel1);
    auto* form = new QFormLayout(gruppo);
    edit_LFerri = new QLineEdit(gruppo);
    edit_LFerri->setReadOnly(true);
    form->addRow(QStringLiteral("Lunghezza [cm]"), edit_LFerri);
    cmbDFerri = new QComboBox(gruppo);
    for (int d = 8; d <= 32; d += 2)
        cmbDFerri->addItem(QString::number(d));
    connect(cmbDFerri, &QComboBox::currentTextChanged, this, [this] {
        if (!stoscrivendo)
            AggiornaPannello();
    });
    form->addRow(QStringLiteral("Diametro [mm]"), cmbDFerri);
    edit_NFerri = new QSpinBox(gruppo);
    edit_NFerri->setRange(1, 255);
    cmbNFerriParete = new QComboBox(gruppo);
    for (int n = 2; n <= 10; n += 2)
        cmbNFerriParete->addItem(QString::number(n));
    connect(cmbNFerriParete, &QComboBox::currentTextChanged, this, [this] { cmbNFerriPareteChange(); });
    auto* numero = new QWidget(gruppo);
    auto* nl = new QHBoxLayout(numero);
    nl->setContentsMargins(0, 0, 0, 0);
    nl->addWidget(edit_NFerri);
    nl->addWidget(cmbNFerriParete);
    form->addRow(QStringLiteral("Numero ferri"), numero);
    auto spin = [&] {
        auto* s = new QDoubleSpinBox(gruppo);
        s->setDecimals(2);
        s->setRange(0, 1000);
        return s;
    };
    EditAncIni = spin();
    form->addRow(QStringLiteral("Ancoraggio iniziale [cm]"), EditAncIni);
    EditAncFin = spin();
    form->addRow(QStringLiteral("Ancoraggio finale [cm]"), EditAncFin);
    LabelAncoraggio = new QLabel(gruppo);
    LabelAncoraggio->setWordWrap(true);
    form->addRow(LabelAncoraggio);
    SpeedButton2 = new QPushButton(gruppo);
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    form->addRow(SpeedButton2);
    destra->addWidget(gruppo);

    // The commands on the picked end, also in the menu a click opens.
    auto* comandi = new QGroupBox(QStringLiteral("Estremo selezionato"), Panel1);
    auto* cl = new QVBoxLayout(comandi);
    BtnStira = new QPushButton(comandi);
    BtnSagoma = new QPushButton(comandi);
    BtnElimina = new QPushButton(comandi);
    connect(BtnStira, &QPushButton::clicked, this, [this] { Allunga1Click(); });
    connect(BtnSagoma, &QPushButton::clicked, this, [this] { Sagoma1Click(); });
    connect(BtnElimina, &QPushButton::clicked, this, [this] { Accorcia1Click(); });
    cl->addWidget(BtnStira);
    cl->addWidget(BtnSagoma);
    cl->addWidget(BtnElimina);
    // Snapping of a stretched end to the check sections and the tracks'
    // vertices; off at start.
    BtnSnap = new QPushButton(QStringLiteral("Snap"), comandi);
    BtnSnap->setCheckable(true);
    BtnSnap->setChecked(false);
    BtnSnap->setToolTip(QStringLiteral("Aggancia l'estremo alle sezioni di verifica e ai vertici dei binari"));
    cl->addWidget(BtnSnap);
    destra->addWidget(comandi);
    destra->addStretch(1);
    auto* bottoni = new QHBoxLayout();
    SpeedButton1 = new QPushButton(Panel1);
    SpeedButton3 = new QPushButton(Panel1);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        if (fn == TModF_Allunga)
            InputGr1ElemInput(mf_->poStart.X, mf_->poStart.Y);
        accept();
    });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { reject(); });
    bottoni->addWidget(SpeedButton1);
    bottoni->addWidget(SpeedButton3);
    destra->addLayout(bottoni);
    divisore->addWidget(Panel1);
    divisore->setStretchFactor(0, 4);
    divisore->setStretchFactor(1, 1);

    PopupMenu1 = new QMenu(this);
    Allunga1 = PopupMenu1->addAction(QString());
    Sagoma1 = PopupMenu1->addAction(QString());
    Accorcia1 = PopupMenu1->addAction(QString());
    connect(Allunga1, &QAction::triggered, this, [this] { Allunga1Click(); });
    connect(Sagoma1, &QAction::triggered, this, [this] { Sagoma1Click(); });
    connect(Accorcia1, &QAction::triggered, this, [this] { Accorcia1Click(); });

    StatusBar1 = new QStatusBar(this);
    radice->addWidget(StatusBar1);
    ImpostaTesti();
    resize(1100, 650);
}

TFUManipolaTravataCA::~TFUManipolaTravataCA() = default;

void TFUManipolaTravataCA::ImpostaTesti()
{
    setWindowTitle(QStringLiteral("Manipolazione ferri"));
    SpeedButton1->setText(QStringLiteral("Ok"));
    SpeedButton2->setText(QStringLiteral("Aggiorna"));
    SpeedButton3->setText(QStringLiteral("Annulla"));
    Allunga1->setText(QStringLiteral("Stira"));
    Sagoma1->setText(QStringLiteral("Inserisci Sagomazione"));
    Accorcia1->setText(QStringLiteral("Elimina sagomazione"));
    BtnStira->setText(Allunga1->text());
    BtnSagoma->setText(Sagoma1->text());
    BtnElimina->setText(Accorcia1->text());
}

void TFUManipolaTravataCA::Messaggio(const std::string& t)
{
    vantor::dialoghi().Messaggio(t, vantor::TTipoMessaggio::Informazione);
}

void TFUManipolaTravataCA::Esito(const TEsitoFerro& e)
{
    if (!e.Eseguita && !e.Messaggio.empty())
        Messaggio(e.Messaggio);
    AggiornaPannello();
    InputGr1Paint();
}

void TFUManipolaTravataCA::Prepara(const TSessioneManipolazioneTravata& s, const checkdata::TFerroTravata& f,
                                   bool nuovoFe, bool BloccaGeometria)
{
    s_ = &s;
    geo_ = s.GeometriaFerro();
    parete_ = false;
    nuovoFe_ = nuovoFe;
    bloccaGeometria_ = BloccaGeometria && !nuovoFe;
    fn = TModF_None;
    checkdata::CopiaFerroTravata(f, ferro_);
    // The design anchorage at each end, from the span there; 40 diameters
    // where no concrete span gives one.
    const float fi = f.fi;
    const float x1 = f.Nv >= 1 ? f.Vertici[1].x : 0, xn = f.Nv >= 1 ? f.Vertici[f.Nv].x : 0;
    AncRichIni = s.AncoraggioRichiesto(x1, fi, f.TipoFerro);
    AncRichFin = s.AncoraggioRichiesto(xn, fi, f.TipoFerro);
    if (!(AncRichIni > 0))
        AncRichIni = 4 * fi;
    if (!(AncRichFin > 0))
        AncRichFin = 4 * fi;
    mf_ = std::make_unique<TManipFerroClass>(ApriFerroSingolo(f, nuovoFe, AncRichIni, AncRichFin, s.Ing,
                                                              s.UltimoPuntoInf, s.binari, geo_, Ammorsamento()));
    stoscrivendo = true;
    Sagoma1->setVisible(true);
    BtnSagoma->setVisible(true);
    Allunga1->setText(QStringLiteral("Stira"));
    Accorcia1->setText(QStringLiteral("Elimina sagomazione"));
    BtnStira->setText(Allunga1->text());
    BtnElimina->setText(Accorcia1->text());
    edit_NFerri->show();
    cmbNFerriParete->hide();
    edit_NFerri->setValue(std::max(1, static_cast<int>(f.Num)));
    cmbDFerri->setCurrentText(QString::number(f.fi));
    InputGr1->setVisible(!bloccaGeometria_);
    EditAncIni->setEnabled(!bloccaGeometria_);
    EditAncFin->setEnabled(!bloccaGeometria_);
    ST_BloccaGeom->setVisible(bloccaGeometria_);
    ST_BloccaGeom->setText(QStringLiteral("La geometria dell'armatura non è modificabile"));
    for (QPushButton* b : {BtnStira, BtnSagoma, BtnElimina, BtnSnap, SpeedButton2})
        b->setEnabled(!bloccaGeometria_);
    stoscrivendo = false;
    AggiornaPannello();
    CalcolaIngombroBinari();
}

void TFUManipolaTravataCA::PreparaParete(const TSessioneManipolazioneTravata& s, int idT,
                                         const TArrayFerroTravata& gruppo, bool nuovoFe)
{
    s_ = &s;
    geo_ = s.GeometriaFerro();
    parete_ = true;
    nuovoFe_ = nuovoFe;
    bloccaGeometria_ = false;
    fn = TModF_None;
    TArrayFerroTravata g = nuovoFe ? TArrayFerroTravata{} : gruppo;
    mf_ = std::make_unique<TManipFerroClass>(ApriGruppoParete(g, idT, s.Ing, s.UltimoPuntoInf, s.binari, geo_));
    checkdata::CopiaFerroTravata(g[0], ferro_);
    AncRichIni = AncRichFin = 0;
    stoscrivendo = true;
    Sagoma1->setVisible(false);
    BtnSagoma->setVisible(false);
    Allunga1->setText(QStringLiteral("Allunga"));
    Accorcia1->setText(QStringLiteral("Riduci"));
    BtnStira->setText(Allunga1->text());
    BtnElimina->setText(Accorcia1->text());
    edit_NFerri->hide();
    cmbNFerriParete->show();
    int n = std::clamp(static_cast<int>(std::lround(g[0].Num / 2.0)) * 2, 2, 10);
    cmbNFerriParete->setCurrentText(QString::number(n));
    cmbDFerri->setCurrentText(QString::number(g[0].fi));
    InputGr1->setVisible(true);
    ST_BloccaGeom->hide();
    for (QPushButton* b : {BtnStira, BtnElimina, SpeedButton2})
        b->setEnabled(true);
    EditAncIni->setEnabled(true);
    EditAncFin->setEnabled(true);
    stoscrivendo = false;
    AggiornaPannello();
    CalcolaIngombroBinari();
}

void TFUManipolaTravataCA::AggiornaPannello()
{
    if (!mf_)
        return;
    const bool prima = stoscrivendo;
    stoscrivendo = true;
    edit_LFerri->setText(Q2(mf_->CalcolaLungFerro()));
    EditAncIni->setValue(mf_->AncIni);
    EditAncFin->setValue(mf_->AncFin);
    stoscrivendo = prima;
    if (parete_) {
        LabelAncoraggio->setText(QStringLiteral("Ancoraggi fino alla faccia opposta degli appoggi di estremità"));
        return;
    }
    // The design length follows the diameter chosen; an anchorage shorter
    // than it is flagged (the bar would not develop its strength there).
    const float fi = cmbDFerri->currentText().toFloat();
    const float ri = s_ ? s_->AncoraggioRichiesto(mf_->GetPoMod(true).X, fi, ferro_.TipoFerro) : 0;
    const float rf = s_ ? s_->AncoraggioRichiesto(mf_->GetPoMod(false).X, fi, ferro_.TipoFerro) : 0;
    AncRichIni = ri > 0 ? ri : 4 * fi;
    AncRichFin = rf > 0 ? rf : 4 * fi;
    QString t = QStringLiteral("Ancoraggio richiesto: %1 / %2 cm").arg(Q2(AncRichIni), Q2(AncRichFin));
    const bool corto = mf_->AncIni < AncRichIni - 0.005f || mf_->AncFin < AncRichFin - 0.005f;
    if (corto)
        t += QStringLiteral("\nATTENZIONE: ancoraggio inferiore a quello richiesto");
    LabelAncoraggio->setText(t);
    LabelAncoraggio->setStyleSheet(corto ? QStringLiteral("color: #b00000") : QString());
}

void TFUManipolaTravataCA::InputGr1Paint()
{
    if (!s_ || !mf_)
        return;
    const auto& s = *s_;
    InputGr1->setDisegno(&s.Disegno.Disegno());
    InputGr1->setBinari(&s.binari);
    TVisteSchema v;
    v.TB_Esito = true;
    TSchemaManipolazione schema = DisegnaTravataManipolazione(s.Dati, s.MetodoVerifica(), s.CampateTravata(),
                                                              s.CampateVerifica, s.BaseYSchema, s.Scale,
                                                              s.VerificheSle(), v, false);
    const double scala = InputGr1->R_Scala() > 0 ? InputGr1->R_Scala() : 1;
    const float r = static_cast<float>(2 / scala);
    auto linea = [&](vantor::TPointS a, vantor::TPointS b, TColoreSchema c, int w) {
        TPrimitivaSchema p;
        p.tipo = TPrimitivaSchema::Tipo::Linea;
        p.Colore = c;
        p.Spessore = w;
        p.Punti = {a, b};
        schema.push_back(p);
    };
    const auto& m = *mf_;
    for (int i = 1; i < m.vFE_nv; ++i) {
        const auto a = m.getCoo(i), b = m.getCoo(i + 1);
        linea(a.coo, b.coo, a.anc || b.anc ? TColoreSchema{255, 0, 0} : TColoreSchema{128, 0, 0}, 5);
        TPrimitivaSchema t;
        t.tipo = TPrimitivaSchema::Tipo::Testo;
        t.Punti = {{(a.coo.X + b.coo.X) / 2, (a.coo.Y + b.coo.Y) / 2 + 3 * r}};
        t.Testo = std::to_string(std::lround(std::hypot(b.coo.X - a.coo.X, b.coo.Y - a.coo.Y)));
        schema.push_back(t);
    }
    for (int i = 1; i <= m.vFE_nv; ++i) {
        TPrimitivaSchema c;
        c.tipo = TPrimitivaSchema::Tipo::Cerchio;
        c.Punti = {m.getCoo(i).coo};
        c.Raggio = 2 * r;
        c.Colore = c.Riempimento = m.getCoo(i).sag ? TColoreSchema{166, 202, 240} : TColoreSchema{0, 0, 0};
        schema.push_back(c);
    }
    for (const auto& l : m.proiez)
        for (int i = 1; i < m.vFE_nv; ++i)
            linea(l[static_cast<std::size_t>(i)], l[static_cast<std::size_t>(i + 1)], {128, 0, 0}, 5);
    // The two modification points.
    const float h = static_cast<float>(10 / scala);
    for (const bool ini : {true, false}) {
        const auto p = m.GetPoMod(ini);
        const vantor::TPointS q[4] = {{p.X - h, p.Y - h}, {p.X + h, p.Y - h}, {p.X + h, p.Y + h}, {p.X - h, p.Y + h}};
        for (int k = 0; k < 4; ++k)
            linea(q[k], q[(k + 1) % 4], colori_schema::Grigio, 1);
    }
    InputGr1->setSchema(std::move(schema));
}

void TFUManipolaTravataCA::CalcolaIngombroBinari()
{
    // The view: every track, 50 round it and 350 more above for the
    // diagrams.
    double x1 = 1e30, y1 = 1e30, x2 = -1e30, y2 = -1e30;
    for (const auto& b : s_->binari)
        for (const auto& p : b.coo)
            x1 = std::min<double>(x1, p.X), x2 = std::max<double>(x2, p.X), y1 = std::min<double>(y1, p.Y),
            y2 = std::max<double>(y2, p.Y);
    if (x2 > x1 && y2 >= y1)
        InputGr1->CalcolaScala(x1 - 50, y1 - 50, x2 + 50, y2 + 400);
    InputGr1Paint();
}

void TFUManipolaTravataCA::InputGr1ElemSelez(float DisX, float DisY)
{
    if (!mf_ || fn == TModF_Allunga || fn == TModF_Sagoma)
        return;
    const int m = mf_->IsPuntoModifica(DisX, DisY);
    if (m < 0) {
        Messaggio("Punto di modifica non individuato!");
        fn = TModF_None;
        return;
    }
    mf_->SetPtStartModifica(m);
    StatusBar1->showMessage(m == mf_->ptModIni ? QStringLiteral("Estremo iniziale selezionato")
                                               : QStringLiteral("Estremo finale selezionato"));
    if (isVisible())
        PopupMenu1->popup(InputGr1->mapToGlobal(QPoint(InputGr1->ConvDisToVidX(DisX), InputGr1->ConvDisToVidY(DisY))));
}

void TFUManipolaTravataCA::Allunga1Click()
{
    if (!mf_)
        return;
    if (parete_) {
        Esito(mf_->AllungaParete(StratiParete(cmbNFerriParete->currentText().toInt())));
        return;
    }
    // The stretch follows the pointer along the end's track until a click.
    const int m = mf_->GetIdPtModifica();
    if (m < 0) {
        Messaggio("Punto di modifica non individuato!");
        return;
    }
    const bool inizio = m == mf_->ptModIni;
    fn = TModF_Allunga;
    mf_->EliminaAncoraggi();
    mf_->poStart = mf_->GetPoMod(inizio);
    StatusBar1->showMessage(QStringLiteral("Spostare l'estremo lungo il binario e cliccare per fissarlo"));
    InputGr1Paint();
}

void TFUManipolaTravataCA::InputGr1MouseMove(float DisX, float DisY)
{
    if (!mf_ || fn != TModF_Allunga)
        return;
    float mx = 0, mn = 0;
    mf_->GetMaxMinBinario(mx, mn, false);
    if (mn > mx)
        return;
    const bool aggancia = BtnSnap->isChecked() && s_;
    const float x = std::clamp(aggancia ? mf_->AscissaAgganciata(DisX, s_->TracceSezioniVerifica()) : DisX, mn, mx);
    if (mf_->FiltraBinario({x, DisY}, aggancia).Eseguita) {
        edit_LFerri->setText(Q2(mf_->CalcolaLungFerro()));
        InputGr1Paint();
    }
}

void TFUManipolaTravataCA::InputGr1ElemInput(float DisX, float DisY)
{
    if (!mf_ || fn != TModF_Allunga)
        return;
    InputGr1MouseMove(DisX, DisY);
    fn = TModF_None;
    const int m = mf_->GetIdPtModifica();
    const bool inizio = m == mf_->ptModIni;
    // The length of the last segment as typed (the click's, when cancelled).
    if (m >= 1) {
        const int c = inizio ? m + 1 : m - 1;
        const auto Pm = mf_->getCoo(m).coo;
        const auto Pc = mf_->getCoo(std::clamp(c, 1, std::max(1, mf_->vFE_nv))).coo;
        const auto testo = vantor::dialoghi().InputBox(
            "", "Valore [cm] : ", QString::number(std::hypot(Pm.X - Pc.X, Pm.Y - Pc.Y), 'f', 2).toStdString());
        if (testo) {
            bool ok = false;
            const double L = QString::fromStdString(*testo).trimmed().replace(',', '.').toDouble(&ok);
            if (!ok)
                Messaggio("Valore non valido: " + *testo);
            else if (const auto e = mf_->LunghezzaEstremo(static_cast<float>(L)); !e.Eseguita)
                Messaggio(e.Messaggio);
        }
    }
    if (!mf_->RicostruisciAncoraggi())
        Messaggio(kMsgMassimoPuntiFerro);
    mf_->poStart = mf_->GetPoMod(inizio);
    StatusBar1->clearMessage();
    AggiornaPannello();
    InputGr1Paint();
}

void TFUManipolaTravataCA::Sagoma1Click()
{
    if (mf_ && !parete_ && fn == TModF_None)
        Esito(mf_->Sagoma());
}

void TFUManipolaTravataCA::Accorcia1Click()
{
    if (!mf_ || fn != TModF_None)
        return;
    if (parete_)
        Esito(mf_->RiduciParete(StratiParete(cmbNFerriParete->currentText().toInt())));
    else
        Esito(mf_->EliminaSagomazione());
}

void TFUManipolaTravataCA::SpeedButton2Click()
{
    if (mf_ && fn == TModF_None)
        ApplicaAncoraggi();
}

void TFUManipolaTravataCA::ApplicaAncoraggi()
{
    const TManipFerroClass prima = *mf_;
    mf_->AncIni = static_cast<float>(EditAncIni->value());
    mf_->AncFin = static_cast<float>(EditAncFin->value());
    mf_->EliminaAncoraggi();
    if (!mf_->RicostruisciAncoraggi()) {
        *mf_ = prima;
        Messaggio(kMsgMassimoPuntiFerro);
    }
    if (parete_)
        mf_->CalcolaProiezioniFerriParete(StratiParete(cmbNFerriParete->currentText().toInt()));
    AggiornaPannello();
    InputGr1Paint();
}

void TFUManipolaTravataCA::cmbNFerriPareteChange()
{
    if (stoscrivendo || !mf_ || !parete_)
        return;
    mf_->CalcolaProiezioniFerriParete(StratiParete(cmbNFerriParete->currentText().toInt()));
    InputGr1Paint();
}

void TFUManipolaTravataCA::Scrivi(checkdata::TFerroTravata& f)
{
    if (!mf_)
        return;
    const int num = edit_NFerri->value(), fi = cmbDFerri->currentText().toInt();
    if (bloccaGeometria_) {
        f.Num = num;
        f.fi = static_cast<uint8_t>(std::clamp(fi, 0, 255));
        f.daMAnipolazione = false;
        return;
    }
    ChiudiFerroSingolo(*mf_, f, num, fi, checkdata::PreferenzeGraficizzazione().AmmorsamentiMonconi);
}

void TFUManipolaTravataCA::ScriviParete(TArrayFerroTravata& gruppo)
{
    if (mf_)
        gruppo = ChiudiGruppoParete(*mf_, cmbNFerriParete->currentText().toInt(), cmbDFerri->currentText().toInt());
}

int TFUManipolaTravataCA::Showmodal(const TSessioneManipolazioneTravata& s, checkdata::TFerroTravata& _vFE,
                                    bool nuovoFe, bool BloccaGeometria)
{
    Prepara(s, _vFE, nuovoFe, BloccaGeometria);
    const int r = exec();
    if (r == QDialog::Accepted)
        Scrivi(_vFE);
    return r;
}

int TFUManipolaTravataCA::Showmodal(const TSessioneManipolazioneTravata& s, int _idT, TArrayFerroTravata& _vFE,
                                    bool nuovoFe)
{
    PreparaParete(s, _idT, _vFE, nuovoFe);
    const int r = exec();
    if (r == QDialog::Accepted)
        ScriviParete(_vFE);
    return r;
}

} // namespace drawings
