#include "checks/ui/UFormRisultatiPareti.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <QTabBar>
#include <QVBoxLayout>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UFontiFerriParete.h"
#include "checks/results/USezioniDiVerifica.h"
#include "checks/ui/UFormVisualizzaSezioniDiVerifica.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

namespace {

QIcon IconaSchedaParete(int esito)
{
    QPixmap p(10, 10);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(esito == 1 ? QColor(0, 150, 0) : esito == 0 ? QColor(210, 0, 0) : QColor(160, 160, 160));
    g.drawEllipse(QRectF(1, 1, 8, 8));
    g.end();
    return QIcon(p);
}

// The record of end `estremo` of lintel piece `pezzo`: null when the end
// keeps no figures (refused on its data, or never reached).
const uint8_t* EstremoTraveParete(const std::vector<checks::TPezzoPareteCA>& pezzi, int pezzo, int estremo)
{
    if (pezzo < 0 || pezzo >= static_cast<int>(pezzi.size()))
        vantor::LanciaRangeError(pezzo, 0, static_cast<long long>(pezzi.size()) - 1);
    if (estremo < 0 || estremo > 1)
        vantor::LanciaRangeError(estremo, 0, 1);
    const auto& pz = pezzi[static_cast<std::size_t>(pezzo)];
    if (!pz.Trave)
        throw vantor::EMovra("Sezione di trave richiesta per un maschio");
    const uint8_t* v = pz.Val[0][estremo];
    const uint8_t* c = pz.Cod[0][estremo];
    if (!v || !c || c[checks::PezzoPareteCA::CodDati] || v[checks::PezzoTraveAperture::Tipo] != checks::PezzoTraveAperture::MarcaTrave)
        return nullptr;
    return v;
}

float SingleTraveParete(const uint8_t* v, std::size_t off)
{
    float f = 0;
    std::memcpy(&f, v + off, sizeof f);
    return std::isfinite(f) ? f : 0.0f;
}

} // namespace

quarnet::TSezioneNew SezioneTraveDaRecord(const uint8_t* v, double spessore, double copriferro,
                                          const checks::TGeometriaBloccoCassero* blocco)
{
    namespace T = checks::PezzoTraveAperture;
    const double h = SingleTraveParete(v, T::Altezza);
    const auto ferri = checks::FerriLongitudinaliTrave(v, blocco);
    const int fi = v[T::FiLong], fiSt = v[T::FiStaffe];
    // A block lintel's concrete is its courses' webs, not the wall's
    // thickness: the width its check took, the block its record keeps
    // (the model's for results written before).
    const checks::TBloccoTraveAperture bl = checks::BloccoTrave(v, blocco);
    const bool cassero = bl.Presente();
    const double b = cassero ? bl.Spessore : spessore;
    if (!(b > 0) || !(h > 0))
        throw vantor::EMovra("Spessore o altezza della trave non registrati: sezione non disponibile");
    if (ferri.Totale() <= 0 || fi <= 0)
        throw vantor::EMovra("Armature longitudinali della trave non registrate: eseguire le verifiche");
    quarnet::TSezioneNew s;
    if (cassero) {
        if (!ferri.Coerente)
            throw vantor::EMovra("Barre longitudinali della trave (" + std::to_string(v[T::NumLong]) +
                                 ") diverse dai corsi dei blocchi cassero: sezione non disponibile");
        // The check's own section, centred.
        s = checks::SezioneTraveBlocchiCassero(bl.Barre, static_cast<uint8_t>(fi), bl.Corso, h, b).Sezione;
        for (auto& pl : s.Poligoni)
            for (auto& q : pl.Vertici)
                q.X -= static_cast<float>(b / 2), q.Y -= static_cast<float>(h / 2);
        for (auto& f : s.Ferri)
            f.X -= static_cast<float>(b / 2), f.Y -= static_cast<float>(h / 2);
        return s;
    }
    // The cover the check took (the wall's, 3 cm where the record has none),
    // the bars inside the stirrups: the depth the bending was checked at.
    const double c = copriferro > 0 ? copriferro : 3.0;
    const double a = c + fiSt / 10.0 + fi / 20.0;
    if (!(2 * a < h) || !(2 * a <= b))
        throw vantor::EMovra("Copriferro e diametri non entrano nella sezione della trave: sezione non disponibile");
    quarnet::TPoligonoSezione pl;
    const float x = static_cast<float>(b / 2), y = static_cast<float>(h / 2);
    pl.Vertici = {vantor::PointS(-x, -y), vantor::PointS(x, -y), vantor::PointS(x, y), vantor::PointS(-x, y)};
    s.Poligoni.push_back(pl);
    const int n = ferri.PerRiga;
    for (const double yb : {-(h / 2 - a), h / 2 - a})
        for (int k = 0; k < n; ++k) {
            quarnet::TFerroSezione f;
            f.X = static_cast<float>(n == 1 ? 0.0 : -(b / 2 - a) + k * (b - 2 * a) / (n - 1));
            f.Y = static_cast<float>(yb);
            f.DiamNom = static_cast<uint8_t>(fi);
            f.Diam = static_cast<float>(fi);
            s.Ferri.push_back(f);
        }
    return s;
}

quarnet::TSezioneNew SezioneTravePareteCA(const checkdata::TParete& p, int pezzo, int estremo,
                                          const checks::TGeometriaBloccoCassero* blocco)
{
    const auto pezzi = checks::PezziPareteCA(p);
    const uint8_t* v = EstremoTraveParete(pezzi, pezzo, estremo);
    if (!v)
        throw vantor::EMovra("Estremo della trave non verificato: armature non registrate");
    return SezioneTraveDaRecord(v, p.Spess, p.Cop, blocco);
}

std::string NotaSezioneTravePareteCA(const checkdata::TParete& p, int pezzo, int estremo)
{
    namespace T = checks::PezzoTraveAperture;
    const auto pezzi = checks::PezziPareteCA(p);
    if (pezzo >= 0 && pezzo < static_cast<int>(pezzi.size()) && !pezzi[static_cast<std::size_t>(pezzo)].Trave)
        return {};
    const uint8_t* v = EstremoTraveParete(pezzi, pezzo, estremo);
    if (!v || !v[T::Accoppiamento] || v[T::BarreDiag] == 0 || v[T::FiDiag] == 0)
        return {};
    std::string t = "Diagonali: 2 gabbie " + std::to_string(v[T::BarreDiag]) + "Ø" + std::to_string(v[T::FiDiag]);
    const auto g = checks::GabbieTraveDaRecord(v);
    if (g.Presenti())
        t += " (" + checks::FormatoNumeroRisultato("%.1f", g.Larghezza) + " x " +
             checks::FormatoNumeroRisultato("%.1f", g.Altezza) + " cm)";
    return t;
}

quarnet::TSezioneNew SezioneMaschioMuratura(const checkdata::TParete& p, int maschio)
{
    const int n = std::clamp<int>(p.NumPezzi, 0, 20);
    if (maschio < 1 || maschio > n)
        vantor::LanciaRangeError(maschio, 1, n);
    const double L = p.Luci.Get<float>(4 * static_cast<std::size_t>(maschio - 1)), t = p.Spess;
    if (!(L > 0) || !(t > 0) || !std::isfinite(L) || !std::isfinite(t))
        throw vantor::EMovra("Lunghezza o spessore del maschio non registrati: disegno non disponibile");
    quarnet::TSezioneNew s;
    quarnet::TPoligonoSezione pl;
    const float x = static_cast<float>(L / 2), y = static_cast<float>(t / 2);
    pl.Vertici = {vantor::PointS(-x, -y), vantor::PointS(x, -y), vantor::PointS(x, y), vantor::PointS(-x, y)};
    s.Poligoni.push_back(pl);
    return s;
}

TFormVisualizzaRisultatiPareteRegolareCA::TFormVisualizzaRisultatiPareteRegolareCA(QWidget* parent)
    : TFormRisultatiElemento(parent)
{
    setWindowTitle("Parete Regolare C.A.");
    TC_Maschio = new QTabBar(this);
    TC_Maschio->setExpanding(false);
    if (auto* v = qobject_cast<QVBoxLayout*>(layout()))
        v->insertWidget(0, TC_Maschio);
    connect(TC_Maschio, &QTabBar::currentChanged, this, [this](int i) {
        if (parete_ && i >= 0)
            CompilaRisultati(i);
    });
}

void TFormVisualizzaRisultatiPareteRegolareCA::VisualizzaRisultati(std::shared_ptr<const checkdata::TParete> p,
                                                                   const checks::TNormaRisultati& n,
                                                                   const nubrel::TInputMovra* modello,
                                                                   const QString& didascalia)
{
    parete_ = std::move(p);
    norma_ = n;
    modello_ = modello;
    didascalia_ = didascalia;
    std::vector<std::string> schede;
    std::vector<int> esiti;
    checks::RisultatiPareteRegolareCA(*parete_, norma_, 0, &schede, &esiti);
    TC_Maschio->blockSignals(true);
    while (TC_Maschio->count() > 0)
        TC_Maschio->removeTab(0);
    for (std::size_t i = 0; i < schede.size(); ++i)
        TC_Maschio->addTab(IconaSchedaParete(esiti[i]), QString::fromStdString(schede[i]));
    TC_Maschio->setCurrentIndex(0);
    TC_Maschio->blockSignals(false);
    TC_Maschio->show();
    // Every show and every re-check starts on the first piece.
    CompilaRisultati(0);
}

void TFormVisualizzaRisultatiPareteRegolareCA::CompilaRisultati(int i)
{
    if (!parete_)
        return;
    const auto pezzi = checks::PezziPareteCA(*parete_);
    i = std::clamp(i, 0, static_cast<int>(pezzi.size()) - 1);
    const bool trave = pezzi[static_cast<std::size_t>(i)].Trave;
    auto p = parete_;
    const auto* m = modello_;
    // A block wall's lintels: their block from the model's wall.
    std::optional<checks::TGeometriaBloccoCassero> blocco;
    checks::TGeometriaBloccoCassero g;
    if (m && checks::BloccoCasseroPareteCA(*m, *p, g))
        blocco = g;
    // A pier's section from the model's wall as the checker laid it; a
    // lintel's from its own record (its ends open no domain window).
    if (m && !trave)
        SezioneDi = [p, m, i](int k) { return checks::SezionePareteCAVerificata(*m, *p, i, k).Sezione; };
    else if (trave)
        SezioneDi = [p, i, blocco](int k) { return SezioneTravePareteCA(*p, i, k, blocco ? &*blocco : nullptr); };
    else
        SezioneDi = nullptr;
    if (trave)
        NotaSezioneDi = [p, i](int k) { return NotaSezioneTravePareteCA(*p, i, k); };
    else
        NotaSezioneDi = nullptr;
    if (OnDominioPezzo && m && !trave)
        OnDominio = [this, i](int k, int) {
            if (OnDominioPezzo)
                OnDominioPezzo(i, k);
        };
    else
        OnDominio = nullptr;
    // A designed wall's layer takes its height and foot level from the
    // model's geometry of the wall.
    std::vector<checks::TLivelloStratoPareteCA> livelli;
    if (m && parete_->NewVer)
        livelli = checks::LivelliStratoPareteCA(*m, *parete_);
    // What the wall's bars could not hold as the code asks: a lintel's on
    // its own piece, the wall's on every one.
    std::vector<int> travi;
    const auto avvisi = m ? checks::AvvisiArmaturePareteCA(*m, *parete_, &travi) : std::vector<std::string>{};
    Mostra(checks::RisultatiPareteRegolareCA(*parete_, norma_, i, nullptr, nullptr, m ? &livelli : nullptr, &avvisi,
                                             &travi, blocco ? &*blocco : nullptr));
    setWindowTitle(windowTitle() + didascalia_);
}

void TFormVisualizzaRisultatiPareteRegolareCA::ImpostaSezioniDiVerifica(const nubrel::TInputMovra* modello,
                                                                        const std::string& base, int indice)
{
    if (!modello) {
        OnSezioniVerifica = nullptr;
        return;
    }
    OnSezioniVerifica = [this, modello, base, indice](int) {
        try {
            checks::TFontiFerriParete fonti;
            ApriSezioniDiVerifica(this, checks::SezioniDiVerificaPareteCA(*modello, base, indice, fonti),
                                  std::max(0, TC_Maschio->currentIndex()) + 1);
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    };
}

void TFormVisualizzaRisultatiPareteRegolareCA::SenzaSchede()
{
    parete_.reset();
    OnDominioPezzo = nullptr;
    NotaSezioneDi = nullptr;
    OnSezioniVerifica = nullptr;
    TC_Maschio->blockSignals(true);
    while (TC_Maschio->count() > 0)
        TC_Maschio->removeTab(0);
    TC_Maschio->blockSignals(false);
    TC_Maschio->hide();
}
