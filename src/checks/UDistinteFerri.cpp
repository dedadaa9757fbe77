#include "checks/UDistinteFerri.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/UGeneraElementiVerifiche_Interno.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Progresso.h"

namespace checks {

namespace {

constexpr double dfPiGreco = 3.14159265358979323846;

// Nearest integer, halves to the even neighbour.
double dfNint(double x) { return std::nearbyint(x); }

bool dfVerticeUguale(const checkdata::TPuntoFerro& a, const checkdata::TPuntoFerro& b)
{
    return vantor::Matematica::UgualeS(a.x / 10.0, b.x / 10.0, 0) && vantor::Matematica::UgualeS(a.y / 10.0, b.y / 10.0, 0);
}

bool dfSpecchiabile(uint8_t t) { return t <= 5 || t == 9 || t == 10; }

} // namespace

TListaDistinta::TListaDistinta(int numPiani, int numTelai)
    : numPiani_(std::max(numPiani, 0)), numTelai_(std::max(numTelai, 0))
{
}

void TListaDistinta::NormalizzaFerroDistinta()
{
    const int nv = std::min<int>(Ferro.Nv, checkdata::TFerroTravata::MaxVertici);
    float xMin = std::numeric_limits<float>::max(), yMin = std::numeric_limits<float>::max();
    for (int k = 1; k <= nv; ++k) {
        xMin = std::min(xMin, Ferro.Vertici[static_cast<std::size_t>(k)].x);
        yMin = std::min(yMin, Ferro.Vertici[static_cast<std::size_t>(k)].y);
    }
    for (int k = 1; k <= nv; ++k) {
        Ferro.Vertici[static_cast<std::size_t>(k)].x -= xMin;
        Ferro.Vertici[static_cast<std::size_t>(k)].y -= yMin;
    }
}

int TListaDistinta::CercaVoceDistinta(uint8_t tipo, int32_t acciaio)
{
    const int nv = std::min<int>(Ferro.Nv, checkdata::TFerroTravata::MaxVertici);
    ultima_ = -1;
    for (std::size_t e = 0; e < voci_.size(); ++e) {
        const auto& v = voci_[e];
        if (v.TipoFerro != tipo || v.NumMat != acciaio || v.Ferro.fi != Ferro.fi || v.Ferro.Nv != Ferro.Nv)
            continue;
        bool avanti = true, indietro = true;
        for (int k = 1; k <= nv && (avanti || indietro); ++k) {
            const auto& b = Ferro.Vertici[static_cast<std::size_t>(k)];
            avanti = avanti && dfVerticeUguale(b, v.Ferro.Vertici[static_cast<std::size_t>(k)]);
            indietro = indietro && dfVerticeUguale(b, v.Ferro.Vertici[static_cast<std::size_t>(nv + 1 - k)]);
        }
        if (avanti || indietro) {
            ultima_ = static_cast<int>(e);
            break;
        }
    }
    return ultima_;
}

float TListaDistinta::LunghezzaFerro(const checkdata::TFerroTravata& f, bool circolare)
{
    if (circolare)
        return static_cast<float>(dfPiGreco * f.Vertici[1].x / 10.0);
    const int nv = std::min<int>(f.Nv, checkdata::TFerroTravata::MaxVertici);
    double l = 0;
    for (int k = 1; k < nv; ++k) {
        const auto& a = f.Vertici[static_cast<std::size_t>(k)];
        const auto& b = f.Vertici[static_cast<std::size_t>(k + 1)];
        double d = 0;
        vantor::Matematica::Distanza(a.x, a.y, b.x, b.y, d);
        l += dfNint(d / 10.0 + 0.0049);
    }
    return static_cast<float>(l);
}

void TListaDistinta::AggiungiFerroDistinta(uint8_t tipo, int32_t acciaio, bool circolare)
{
    const int p = std::clamp(Piano, 0, numPiani_);
    const int t = std::clamp(Telaio, 0, numTelai_);
    if (ultima_ >= 0 && ultima_ < static_cast<int>(voci_.size())) {
        auto& v = voci_[static_cast<std::size_t>(ultima_)];
        v.NumPerPiano[static_cast<std::size_t>(p)] += Ferro.Num;
        v.Ferro.Num += Ferro.Num;
        v.NumTelaio[static_cast<std::size_t>(p)][static_cast<std::size_t>(t)] += Ferro.Num;
        return;
    }
    checkdata::TDistintaFerri v;
    v.TipoFerro = tipo;
    v.NumPerPiano.assign(static_cast<std::size_t>(numPiani_) + 1, 0);
    v.NumPerPiano[static_cast<std::size_t>(p)] = Ferro.Num;
    v.NumTelaio.assign(static_cast<std::size_t>(numPiani_) + 1,
                       std::vector<int32_t>(static_cast<std::size_t>(numTelai_) + 1, 0));
    v.NumTelaio[static_cast<std::size_t>(p)][static_cast<std::size_t>(t)] = Ferro.Num;
    v.Ferro = Ferro;
    v.NumMat = acciaio;
    v.Luce = LunghezzaFerro(Ferro, circolare);
    // After the last entry not shorter: longest first, arrival order kept.
    auto pos = std::find_if(voci_.begin(), voci_.end(), [&](const auto& x) { return x.Luce < v.Luce; });
    voci_.insert(pos, std::move(v));
    ultima_ = -1;
}

void TListaDistinta::AggiungiFerroSpecchiabile(uint8_t tipo, int32_t acciaio)
{
    const int nv = std::min<int>(Ferro.Nv, checkdata::TFerroTravata::MaxVertici);
    auto specchia = [&] {
        for (int k = 1; k <= nv; ++k)
            Ferro.Vertici[static_cast<std::size_t>(k)].x = -Ferro.Vertici[static_cast<std::size_t>(k)].x;
        NormalizzaFerroDistinta();
    };
    NormalizzaFerroDistinta();
    if (CercaVoceDistinta(tipo, acciaio) < 0 && dfSpecchiabile(Ferro.TipoFerro)) {
        specchia();
        if (CercaVoceDistinta(tipo, acciaio) < 0)
            specchia(); // a new entry keeps the bar's first orientation
    }
    AggiungiFerroDistinta(tipo, acciaio, false);
}

void TListaDistinta::AggiungiStaffa(uint8_t tipo, int32_t acciaio)
{
    Ferro.Nv = 5;
    Ferro.Vertici[5] = Ferro.Vertici[1];
    NormalizzaFerroDistinta();
    if (CercaVoceDistinta(tipo, acciaio) < 0) {
        const auto originale = Ferro.Vertici;
        for (int k = 1; k <= 4; ++k)
            std::swap(Ferro.Vertici[static_cast<std::size_t>(k)].x, Ferro.Vertici[static_cast<std::size_t>(k)].y);
        Ferro.Vertici[5] = Ferro.Vertici[1];
        NormalizzaFerroDistinta();
        if (CercaVoceDistinta(tipo, acciaio) < 0) {
            Ferro.Vertici = originale;
            NormalizzaFerroDistinta();
        }
    }
    AggiungiFerroDistinta(tipo, acciaio, false);
}

void CreaDistinteFerri(nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo, TFerriTravata ferriTravata,
                       void* ctx)
{
    (void)calcolo;
    std::error_code ec;
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Travate"), ec)) {
        vantor::dialoghi().Messaggio("Verifiche non eseguite", vantor::TTipoMessaggio::Avviso);
        return;
    }
    const int nPiani = std::min<int>(modello.DatiGenModello.StrutturaDatiGenerali.NumPiani, nubrel::MaxPiani);
    TListaDistinta lista(nPiani, modello.Telai.numElems());
    auto& prog = vantor::progresso();
    genver::TAllaFine chiudi([&prog] {
        checkdata::TTravata::FileChiudi();
        prog.Close();
    });
    checkdata::TTravata::FileApri(false);
    const int64_t n = checkdata::TTravata::FileSize();
    prog.SetText("Crea Distinte Ferri Travate");
    prog.SetMaximum(static_cast<int>(n));
    checkdata::TTravata t;
    for (int64_t i = 0; i < n; ++i) {
        prog.SetValue(static_cast<int>(i) + 1);
        vantor::ElaboraMessaggi();
        t.FileRead(i);
        if (!ferriTravata)
            continue;
        lista.Piano = t.Piano;
        lista.Telaio = t.NumTel;
        const auto fe = ferriTravata(static_cast<int>(i), ctx);
        for (const auto& f : fe.Ferri) {
            // A bar the working bar cannot hold is left out; the rest stays.
            if (f.Nv == 0 || f.Nv > checkdata::TFerroTravata::MaxVertici)
                continue;
            lista.Ferro = f;
            const auto tf = f.TipoFerro;
            if (tf == checkdata::TF_DirittoInf || tf == checkdata::TF_MonconeInfSx ||
                tf == checkdata::TF_MonconeInfDx || tf == checkdata::TF_DirittoAlaInf)
                for (int k = 1; k <= f.Nv; ++k)
                    lista.Ferro.Vertici[static_cast<std::size_t>(k)].y = -lista.Ferro.Vertici[static_cast<std::size_t>(k)].y;
            lista.AggiungiFerroSpecchiabile(checkdata::TDF_LongCampata, fe.Acciaio);
        }
    }
    if (lista.Voci().empty())
        return;
    prog.SetValue(0);
    prog.SetMaximum(11 * static_cast<int>(lista.Voci().size()));
    prog.SetText("Salvataggio Distinte Ferri");
    // In the eleven passes of families and bar kinds, each longest first;
    // both files are replaced together, through temporary copies.
    checkdata::SalvaDistintaFerri(lista.Voci());
}

} // namespace checks
