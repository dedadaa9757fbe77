// Reinforced masonry pier (NTC 2018 §7.8.3, §4.5.7): vertical bars and the
// section in bending with axial force, the least horizontal bars in the bed
// joints and the shear bars with the masonry's share.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/walls/UVerificaPareteMuratura_Interno.h"
#include "checks/walls/UVerificaSezioneParete.h"
#include "checks/walls/UVerificheMuratura.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "prefs/UCampiPiano.h"

namespace checks {

namespace {

using namespace murint;

// The storey's reinforced-masonry bar bytes (not the concrete-wall block
// that precedes them): horizontal least and largest diameter, vertical
// least and largest diameter, and the vertical steel, which is the steel
// of the wall's bars.
constexpr std::size_t FiMinOrizzMurArm = prefs::piano::Par_MA_Oriz_Fi_Min,
                      FiMaxOrizzMurArm = prefs::piano::Par_MA_Oriz_Fi_Max,
                      FiMinVertMurArm = prefs::piano::Par_MA_Vert_Fi_Min,
                      FiMaxVertMurArm = prefs::piano::Par_MA_Vert_Fi_Max,
                      AcciaioVertMurArm = prefs::piano::Par_MA_Vert_Mat;

// The masonry's shear strength has no upper limit in the material record.
constexpr double FvkLimAssente = 1e30;

struct TPrefPianoMurArm {
    uint8_t FiMinOrizz = 0, FiMaxOrizz = 0, FiMinVert = 0, FiMaxVert = 0;
    int Acciaio = 0;
};

TPrefPianoMurArm PrefPianoMurArm(const checkdata::TPreferenzeVerifiche& p, int piano)
{
    if (piano < 0 || piano > 51)
        vantor::LanciaRangeError(piano, 0, 51);
    const uint8_t* b = p.Piano[piano].b;
    TPrefPianoMurArm r;
    r.FiMinOrizz = b[FiMinOrizzMurArm];
    r.FiMaxOrizz = b[FiMaxOrizzMurArm];
    r.FiMinVert = b[FiMinVertMurArm];
    r.FiMaxVert = b[FiMaxVertMurArm];
    r.Acciaio = b[AcciaioVertMurArm];
    return r;
}

struct TCasoTaglioMurArm {
    uint8_t Codice = 0;
    double N = 0, V = 0, s = 0, fvd = 0, Vres = 0, Coeff = 0;
    int Fi = 0, nb = 2, Strati = 0;
};

} // namespace

bool VerificaMaschioMuraturaArmata(const TContestoPareti& c, const checkdata::TParete& parete,
                                   const TDatiMuroMaschi& w, uint8_t InviluppoBase, int maschio, uint8_t* blocco,
                                   float L)
{
    uint8_t* b = blocco;
    const TDatiMaschio d = DatiMaschio(c, parete, w, L);
    if (const uint8_t cod = ControllaDatiMaschio(d, parete, w, maschio); cod != 0) {
        std::memset(b, 0, MurArm::Pezzo);
        b[MurArm::CodSezione] = 5;
        b[MurArm::CodArmatura] = cod;
        return false;
    }
    const auto& pref = *c.Preferenze;
    const auto& pa = pref.Slu.PareteMurArm;
    const TPrefPianoMurArm pp = PrefPianoMurArm(pref, parete.Piano);
    // No steel chosen for the storey's bars (the preferences' default): the
    // pier is named not checked, the run goes on with the other walls.
    if (pp.Acciaio < 1 || pp.Acciaio > vantor2::NumMaterialiPerTipo) {
        std::memset(b, 0, MurArm::Pezzo);
        b[MurArm::CodSezione] = 5;
        if (w.Messaggi)
            w.Messaggi->push_back("Parete " + std::to_string(parete.Ni) + "-" + std::to_string(parete.Nf) + " p." +
                                  std::to_string(parete.Piano) + ", maschio " + std::to_string(maschio) +
                                  ": nessun acciaio delle armature verticali scelto per il piano nelle preferenze "
                                  "delle verifiche della muratura armata; maschio non verificato.");
        return false;
    }
    const auto& acc = c.Modello->EditorMateriali.AcciaioArm(pp.Acciaio);

    TMatriceSollMaschio m;
    SollecitazioniAmplificate(c, d, maschio, InviluppoBase, false, true, m);
    if (d.Metodo != 0) {
        // The allowable-stress design of reinforced masonry needs the
        // allowable stresses of the materials, which their records do not
        // hold: the pier is not passed unchecked.
        std::memset(b, 0, MurArm::Pezzo);
        b[MurArm::CodSezione] = 5;
        if (w.Messaggi)
            w.Messaggi->push_back("Parete " + std::to_string(parete.Ni) + "-" + std::to_string(parete.Nf) + " p." +
                                  std::to_string(parete.Piano) + ", maschio " + std::to_string(maschio) +
                                  ": verifica della muratura armata alle tensioni ammissibili non disponibile.");
        return false;
    }
    const double fyd = acc.fyk / 1.15;
    const double fd = d.Mat.fk / d.Mat.GammaM;
    double epsUd = 0.01, kIncr = 1.0;
    if (d.Normativa == vantor::TNormativa::Norm2 || d.Normativa == vantor::TNormativa::Eurocodici || d.Normativa == vantor::TNormativa::DM2008 || d.Normativa == vantor::TNormativa::DM2018) {
        epsUd = acc.epsUk / 1000.0;
        kIncr = acc.fyk > 0 && acc.ftk > 0 ? acc.ftk / acc.fyk : 1.0;
    }
    const auto& s0 = m.at(0);
    const auto& s1 = m.at(1);
    double M = 0, Mo = 0, V = 0;
    for (const auto* s : {&s0, &s1})
        for (std::size_t r = 1; r <= 2; ++r) {
            M = std::max(M, std::fabs(s->at(r).at(5)));
            Mo = std::max(Mo, std::fabs(s->at(r).at(4)));
            V = std::max(V, std::fabs(s->at(r).at(1)));
        }
    TInputSezioneParete in;
    in.N1 = static_cast<float>(-s0.at(1).at(3));
    in.N2 = static_cast<float>(-s0.at(2).at(3));
    in.M1 = static_cast<float>(M);
    in.M2 = static_cast<float>(Mo);
    in.AsMin = static_cast<float>(0.0005 * d.L * d.t);
    in.AsMax = static_cast<float>(0.01 * d.L * d.t);
    in.FiMin1 = in.FiMin2 = pp.FiMinVert;
    in.FiMax1 = in.FiMax2 = pp.FiMaxVert;
    in.K0_1 = in.K0_2 = 1;
    in.KMax1 = in.KMax2 = 2;
    in.c = pa.BloccoLung / 2.0f;
    in.sMax = 400;
    in.A0 = 2;
    in.a2 = in.s2 = pa.BloccoLung;
    in.Disposizione = pa.TipoDispArm;
    in.fd = static_cast<float>(fd);
    in.fyd = static_cast<float>(fyd);
    in.Es = acc.Es;
    in.EpsYd = acc.Es > 0 ? static_cast<float>(fyd / acc.Es) : 0.0f;
    in.Eps0 = 0;
    in.EpsC2 = 0.002f;
    in.EpsCu = 0.0035f;
    in.EpsUd = static_cast<float>(epsUd);
    in.kIncr = static_cast<float>(kIncr);
    in.L = static_cast<float>(d.L);
    in.t = static_cast<float>(d.t);
    in.StatiLimite = true;
    in.Normativa = d.Normativa;
    VerificaSezionePareteCA(in, b);

    uint8_t cod = 0;
    double passo = 0, passoMax = 0, areaMax = 0, areaMin = 0;
    int strati = 0, fi = 0;
    ArmaturaMinimaMuraturaArmata(pp.FiMinOrizz, pp.FiMaxOrizz, 2, pa.BloccoAlt, d.t, d.h, cod, passo, strati, fi,
                                 passoMax, areaMax, areaMin);
    b[MurArm::CodArmatura] = cod;
    if (cod == 0) {
        const double dEff = d.L - std::min(LeggiSingleMur(b, 12), LeggiSingleMur(b, 36));
        auto caso = [&](double N) {
            TCasoTaglioMurArm k;
            k.N = N;
            k.V = V;
            k.Fi = fi;
            k.s = passo;
            k.nb = 2;
            k.Strati = strati;
            ProgettaArmaturaTaglioMuraturaArmata(k.Fi, k.s, k.nb, std::max<int>(pp.FiMaxOrizz, fi), 2, k.Strati,
                                                 areaMax, fyd, d.Mat.GammaM, d.Mat.fk, FvkLimAssente, d.Mat.fvk0, V, N,
                                                 pa.BloccoAlt, d.h, d.t, dEff, k.Codice, k.Coeff, k.Vres, k.fvd);
            return k;
        };
        const TCasoTaglioMurArm A = caso(s0.at(1).at(3));
        TCasoTaglioMurArm scelto = A;
        if (A.Codice == 0) {
            const TCasoTaglioMurArm B = caso(s0.at(2).at(3));
            if (B.Codice != 0 || B.Coeff <= A.Coeff)
                scelto = B;
        }
        b[MurArm::CodArmatura] = scelto.Codice;
        ScriviSingleMur(b, MurArm::N, scelto.N);
        ScriviSingleMur(b, MurArm::V, scelto.V);
        b[MurArm::Diametro] = static_cast<uint8_t>(std::clamp(scelto.Fi, 0, 255));
        ScriviSingleMur(b, MurArm::Passo, scelto.s);
        b[MurArm::BarreStrato] = static_cast<uint8_t>(std::clamp(scelto.nb, 0, 255));
        b[MurArm::Strati] = static_cast<uint8_t>(std::clamp(scelto.Strati, 0, 255));
        ScriviSingleMur(b, MurArm::fvd, scelto.fvd);
        ScriviSingleMur(b, MurArm::Tau, 0.0);
        ScriviSingleMur(b, MurArm::Vres, scelto.Vres);
        ScriviSingleMur(b, MurArm::Coeff, scelto.Coeff);
    }
    for (std::size_t k = 0; k < 4; ++k) {
        InMetriMur(b, SezParete::Verifica * k + SezParete::MRd);
        InMetriMur(b, SezParete::Verifica * k + SezParete::M);
    }
    return checkdata::EsitoVerificaMuraturaArmataPezzo(b);
}

} // namespace checks
