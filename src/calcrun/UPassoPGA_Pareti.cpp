#include "calcrun/UPassoPGA_Pareti.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "checkdata/USollecitazioniSezioni.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/UPareteCassero.h"
#include "checks/URotazioniCorda.h"
#include "checks/UVerificaPareteCA.h"
#include "checks/UVerificaPareteMuratura.h"
#include "checks/UVerificheFamiglie.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"

namespace calcrun {

TDriftParete DriftParete(const std::vector<TNodoDriftParete>& sotto, const std::vector<TNodoDriftParete>& sopra,
                         double ex, double ey)
{
    TDriftParete r;
    if (sotto.empty() || sopra.empty())
        return r;
    const auto medie = [&](const std::vector<TNodoDriftParete>& riga, double& z, double& u) {
        z = u = 0;
        for (const auto& n : riga) {
            z += n.Z;
            u += n.Ux * ex + n.Uy * ey;
        }
        z /= static_cast<double>(riga.size());
        u /= static_cast<double>(riga.size());
    };
    double z0 = 0, u0 = 0, z1 = 0, u1 = 0;
    medie(sotto, z0, u0);
    medie(sopra, z1, u1);
    r.Drift = u1 - u0;
    r.Altezza = z1 - z0;
    if (!(r.Altezza > 1) || !std::isfinite(r.Drift))
        return r;
    r.Theta = r.Drift / r.Altezza;
    r.Valido = true;
    return r;
}

double LuceTaglioParete(double M, double V, double H)
{
    return V != 0 && std::isfinite(M / V) ? std::abs(M / V) : H;
}

namespace {


void ScriviSingleRotParete(uint8_t* e, std::size_t o, double v)
{
    const float f = static_cast<float>(v);
    std::memcpy(e + o, &f, sizeof f);
}

void ScriviVoceRotParete(uint8_t* e, std::size_t o, const checks::TVoceCapacitaCorda& v)
{
    const double valori[12] = {static_cast<double>(v.Combinazione), v.N, v.M, v.Domanda, v.Capacita, v.Rapporto,
                               v.Lv, v.Lpl, v.PhiY, v.PhiU, v.ThetaY, v.Momento};
    for (std::size_t k = 0; k < 12; ++k)
        ScriviSingleRotParete(e, o + 4 * k, valori[k]);
}

// The horizontal displacement of every node of the wall's two rows in
// one load condition.
struct TSpostamentiRigheParete {
    std::vector<TNodoDriftParete> Sotto, Sopra;
};

TSpostamentiRigheParete SpostamentiRigheParete(corlin::TDatiCalcoloSEF& lin, const corlin::TSefInput& sef,
                                              const corlin::TNodiEstremiMuroGruppo& righe, int condizione,
                                              corlin::TTipoVerifica tipo)
{
    TSpostamentiRigheParete r;
    const auto riga = [&](const std::vector<int32_t>& nodi, std::vector<TNodoDriftParete>& out) {
        for (int32_t n : nodi) {
            if (n < 1 || std::size_t(n) >= sef.Nodi.size())
                vantor::LanciaRangeError(n, 1, static_cast<long long>(sef.Nodi.size()) - 1);
            const corlin::TSefVal6 u = lin.GetCinNodo(n, condizione, tipo);
            out.push_back({sef.Nodi[std::size_t(n)].Z, u[0], u[1]});
        }
    };
    riga(righe.NodiSotto, r.Sotto);
    riga(righe.NodiSopra, r.Sopra);
    return r;
}

enum class TCapacitaParetePGA { TreQuartiUltima, Ultima, Snervamento };

} // namespace

int VerificaRotazioniParetiPGA(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin, uint8_t statoLimite,
                               double lamda, TFallimentiPGA& f)
{
    const corlin::TSefInput* sef = lin.GetPSefInput();
    if (sef == nullptr || !std::filesystem::exists(checkdata::NomeFileLavoro(".Pareti")))
        return 0;
    const auto tipo = static_cast<corlin::TTipoVerifica>(statoLimite);
    const TCapacitaParetePGA capacita = statoLimite == StatoLimitePGA_SLD   ? TCapacitaParetePGA::Snervamento
                                        : statoLimite == StatoLimitePGA_SLC ? TCapacitaParetePGA::Ultima
                                                                            : TCapacitaParetePGA::TreQuartiUltima;
    // The combinations of the step: the seismic actions times λ.
    corlin::TVetDatiInviluppo definizioni;
    m.DatiGenModello.getDatiInviluppi(definizioni);
    checks::ScalaAzioniSismiche(definizioni, *sef, lamda);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(definizioni, &lin);
    checks::TSollecitazioniMaschiSolver soll(lin, inv);
    corlin::TNodiEstremiMuro nodi;
    lin.GetNodiBordoPiastre(nodi);
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    const int numComb = std::max(0, inv.getDatiInviluppi(tipo));

    int controllati = 0;
    checkdata::TParete::FileApri(false);
    struct TChiudiPareti {
        ~TChiudiPareti() { checkdata::TParete::FileChiudi(); }
    } chiudi;
    const int64_t n = checkdata::TParete::FileSize();
    auto p = std::make_unique<checkdata::TParete>();
    auto def = std::make_unique<corlin::TDatiInviluppo>();
    for (int64_t i = 0; i < n; ++i) {
        p->FileRead(i);
        if (p->Mater != checkdata::MatCA || p->NewVer || p->FormaGenerica || p->Elem.Conta() != 1 ||
            p->TipoElementoPGA != checkdata::TEPGA_Duttile)
            continue;
        // The block the wall's strength check of this limit state filled:
        // a wall whose check did not run here is not checked either.
        checkdata::TPareteReg& blocco = statoLimite == StatoLimitePGA_SLC   ? p->Re_Slc
                                        : statoLimite == StatoLimitePGA_SLV ? p->Re_Slu
                                                                            : p->Re_Sld;
        if (!blocco.GetBoolean(0))
            continue;
        const auto& id = p->Elem.Id[1];
        const nubrel::TMur muro = m.Muri.getMuro(id.LocNum, id.LocPia);
        const int maschio = muro.IndiceSef[0];
        // Walls with openings are checked pier by pier, not as one piece.
        if (muro.NumFori > 0 || checks::PareteCassero(m, muro) || maschio < 1 ||
            std::size_t(maschio) >= nodi.size())
            continue;
        const auto& righe = nodi[std::size_t(maschio)];
        const auto nodoValido = [&](int32_t nd) { return nd >= 1 && std::size_t(nd) < sef->Nodi.size(); };
        if (!std::all_of(righe.NodiSotto.begin(), righe.NodiSotto.end(), nodoValido) ||
            !std::all_of(righe.NodiSopra.begin(), righe.NodiSopra.end(), nodoValido))
            continue;
        const checkdata::TDatiArm av = p->Arm_Vert, ao = p->Arm_Orizz;
        if (av.DiametroProgetto == 0 || !(av.Interax > 0) || righe.NodiSotto.empty() || righe.NodiSopra.empty())
            continue;

        // The forces through the wall's two rows, one row per combination,
        // amplified by the storey's factor as its strength checks take them.
        checks::TMatriceSollMaschio ms;
        soll.Sollecitazioni(maschio, tipo, true, false, ms);
        if (p->Piano <= nubrel::MaxPiani)
            checkdata::AmplificaMatriceSollecitazioni(dg.Piani[p->Piano].IncrementoAzioni, ms);
        if (ms.size() < 2)
            continue;

        // The drift of each combination along the wall, from the
        // displacements of each load condition summed with its coefficient.
        double ex = p->Pf.X - p->Pi.X, ey = p->Pf.Y - p->Pi.Y;
        const double lp = std::hypot(ex, ey);
        if (!(lp > 0))
            continue;
        ex /= lp;
        ey /= lp;
        std::map<int, TSpostamentiRigheParete> perCondizione;
        checks::TMembroCordaParete mc;
        mc.t = p->Spess;
        mc.Copriferro = p->Cop > 0 ? p->Cop : 3.0;
        mc.PassoMax = av.Interax;
        mc.DiamVerticali = av.DiametroProgetto;
        mc.DiamOrizzontali = ao.DiametroProgetto;
        mc.PassoOrizzontali = ao.Interax;
        if (muro.NumMateriale >= 1 && muro.NumMateriale <= vantor2::NumMaterialiPerTipo) {
            const auto& cls = m.EditorMateriali.Cls(muro.NumMateriale);
            // The assessment's strengths as the model holds them.
            mc.Materiali.fc = cls.fck;
            mc.Materiali.Ec = cls.Ec > 0 ? cls.Ec : 10 * 22000 * std::pow(cls.fck / 100, 0.3);
        }
        // The wall's steel is the model's reinforcing steel 1, as in its
        // strength checks.
        const auto& acc = m.EditorMateriali.AcciaioArm(1);
        mc.Materiali.fy = acc.fyk;
        mc.Materiali.Es = acc.Es > 0 ? acc.Es : 2.1e6;
        if (!(mc.Materiali.fc > 0) || !(mc.Materiali.fy > 0))
            continue;
        // A building designed without seismic detailing; the life-safety
        // state takes three quarters of the collapse rotation.
        mc.Opzioni.R2 = false;
        mc.Opzioni.R1 = capacita == TCapacitaParetePGA::TreQuartiUltima;
        mc.Opzioni.GammaEl = true;
        checks::TSegmentoCordaParete seg;
        seg.L = p->Luce;
        const std::size_t righeComb = std::min({ms[0].size(), ms[1].size(), std::size_t(numComb) + 1});
        for (std::size_t c = 1; c < righeComb; ++c) {
            inv.getDatiInviluppoCombSingola(tipo, static_cast<int>(c), *def);
            std::vector<TNodoDriftParete> sotto, sopra;
            for (int32_t nd : righe.NodiSotto)
                sotto.push_back({sef->Nodi[std::size_t(nd)].Z, 0, 0});
            for (int32_t nd : righe.NodiSopra)
                sopra.push_back({sef->Nodi[std::size_t(nd)].Z, 0, 0});
            for (std::size_t r = 1; r < def->PosAzioni.size() && r < std::size_t(corlin::MaxAzioniSef); ++r) {
                const int cond = def->PosAzioni[r];
                const double k = cond < 1 ? 0.0 : def->C(4, static_cast<int>(r), 0);
                if (k == 0)
                    continue;
                auto it = perCondizione.find(cond);
                if (it == perCondizione.end())
                    it = perCondizione.emplace(cond, SpostamentiRigheParete(lin, *sef, righe, cond, tipo)).first;
                const auto somma = [&](std::vector<TNodoDriftParete>& a, const std::vector<TNodoDriftParete>& b) {
                    for (std::size_t j = 0; j < a.size() && j < b.size(); ++j) {
                        a[j].Ux += k * b[j].Ux;
                        a[j].Uy += k * b[j].Uy;
                    }
                };
                somma(sotto, it->second.Sotto);
                somma(sopra, it->second.Sopra);
            }
            const TDriftParete dr = DriftParete(sotto, sopra, ex, ey);
            const double H = dr.Altezza > 0 ? dr.Altezza : p->H;
            for (std::size_t e = 0; e < 2; ++e) {
                const auto& v = ms[e][c];
                if (v.size() < 6)
                    continue;
                checks::TCombinazioneCorda cc;
                cc.N = -v[3];
                cc.M1 = v[5];
                cc.Lv1 = LuceTaglioParete(v[5], v[1], H);
                // The demand δ/Lv is the wall's drift ratio θ.
                cc.Delta1 = dr.Theta * cc.Lv1;
                seg.Estremi[e].push_back(cc);
            }
        }
        mc.Segmenti.push_back(std::move(seg));
        const checks::TVerCapCordaParete ris = capacita == TCapacitaParetePGA::Snervamento
                                                   ? checks::VerificaRotazioneSnervamentoParete(mc)
                                                   : checks::VerificaRotazioneUltimaParete(mc);
        if (ris.Voci.empty())
            continue;
        uint8_t* e = blocco.data() + checkdata::TPareteReg::OffSez(1);
        e[checks::PezzoPareteCA::RotazioneEseguita] = 1;
        e[checks::PezzoPareteCA::RotazioneEsito] = ris.Verificata ? 1 : 0;
        ScriviVoceRotParete(e, checks::PezzoPareteCA::Rotazione0, ris.Voci[0][0]);
        ScriviVoceRotParete(e, checks::PezzoPareteCA::Rotazione1, ris.Voci[0][1]);
        ++controllati;
        if (!ris.Verificata) {
            e[checks::PezzoPareteCA::Esito] = 0;
            p->EsitoVerifica = checkdata::EV_KO;
            f.Aggiungi(2);
        }
        p->FileWrite(i);
    }
    return controllati;
}

} // namespace calcrun
