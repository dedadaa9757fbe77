// Floor strips and balconies in the check run.
#include "checks/floors/UVerificaSolai.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UCopriferro.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/strengthening/UTraviRinforzateFRP_Modello.h"
#include "modules/pendrel/pdl_Modulo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Strutture.h"
#include "platform/vantor2/MappaImmagine.h"
#include "prefs/UCampiPiano.h"

namespace checks {

namespace {

// Gravity of the spectra the slab calculator reads (cm/s²).
constexpr double GravitaSolai = 980.665;

// Floor kinds the slab calculator solves as continuous beams: cast joists
// and blocks, precast ribs, lattice girders, prestressed joists, solid
// slabs. The others (profiled sheet, steel and timber floors) are the floor
// module's, which this program does not have.
bool TipoCalcolabileSolai(int tipo) { return tipo == 0 || tipo == 1 || tipo == 2 || tipo == 4 || tipo == 9 || tipo == 12; }

int DiametroSolai(uint8_t v, int fallback) { return v >= 5 && v <= 30 ? v : fallback; }

const nubrel::TTipoSolaio& TipoSolaioModello(const nubrel::TInputMovra& m, int n)
{
    const auto& t = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    if (n < 1 || n > static_cast<int>(t.size()))
        throw vantor::EMovra("Tipologia di solaio " + std::to_string(n) + " non definita nei dati generali");
    return t[static_cast<std::size_t>(n - 1)];
}

int MaterialeSolaio(int n, const char* cosa)
{
    if (n < 1 || n > vantor2::NumMaterialiPerTipo)
        throw vantor::EMovra(std::string("Materiale ") + cosa + " del solaio non definito (numero " + std::to_string(n) +
                             ")");
    return n;
}

// Limit stresses of the rare, frequent and quasi-permanent combinations
// (daN/cm²): the preferences' coefficients on the strengths by the design
// code; under the Eurocode the national coefficients of EN 1992-1-1 7.2,
// as the checks apply them, so that the record keeps the limits used.
void TensioniLimiteSolai(const checkdata::TPreferenzeVerifiche& p, vantor::TNormativa norma, uint8_t metodo,
                         const nubrel::TSolaio& dati, const vantor2::TMaterCls& cls,
                         const vantor2::TMaterAcciaioArmature& acc, std::array<float, 3>& tc, std::array<float, 3>& ts)
{
    if (static_cast<vantor::TNormativa>(norma) == vantor::TNormativa::Eurocodici) {
        checkdata::TensioniLimiteEurocodiceSolaio(checkdata::TCoeffTensioniEsercizioEC2{}, cls, acc, tc, ts);
        return;
    }
    const checkdata::TPreferenzeVerificheSleTraveCond* c[] = {&p.Sle.Stc.Rara, &p.Sle.Stc.Freq, &p.Sle.Stc.Perm};
    for (std::size_t k = 0; k < 3; ++k) {
        tc[k] = checkdata::CalcolaResistenzaClsSolaio(norma, metodo, dati, c[k]->CoefTensLimCLS, cls);
        ts[k] = checkdata::CalcolaResistenzaAcciaioSolaio(norma, metodo, dati, c[k]->CoefTensLimACC, acc);
    }
}

// The SLV vertical design curve (the one the floor module's cantilevers
// read too) sampled for the calculator.
corlin::TSpettro SpettroVerticaleSolai(const nubrel::TInputMovra& m)
{
    const auto slv = checkdata::CurvaVerticaleSlvSolai(m, GravitaSolai);
    corlin::TSpettro s;
    for (int i = 0; i <= 200; ++i) {
        const double T = 0.02 * i;
        s.Periodi.push_back(T);
        s.Accelerazioni.push_back(slv.SaVert(T));
    }
    return s;
}

// Kinds of the model's user load conditions as the slab calculator takes
// them: 1 and 8 structural permanent, 3 non-structural permanent, 2
// imposed, 4 wind, 5 snow; the others (thermal, seismic) load no floor
// strip.
checkdata::TVetTipoAzioneSolBal AzioniUtenteSolai(const nubrel::TInputMovra& m)
{
    using T = checkdata::TTipoAzioneSolBal;
    const auto& az = m.DatiGenModello.StrutturaDatiGenerali.Azioni;
    const int n = std::clamp<int>(az.NumAzioniUtente, 0, std::min(nubrel::MaxAzioniUtente,
                                                                   checkdata::MaxAzioniUtenteSolaio));
    checkdata::TVetTipoAzioneSolBal v;
    for (int j = 1; j <= n; ++j) {
        switch (az.Tipi[j]) {
        case 1: case 8: v.push_back(T::Tgperms); break;
        case 3: v.push_back(T::Tgpermns); break;
        case 2: v.push_back(T::Tese); break;
        case 4: v.push_back(T::Tvento); break;
        case 5: v.push_back(T::Tneve); break;
        default: v.push_back(T::Tignora); break;
        }
    }
    return v;
}

// The floor type's joists (kind 12) and girders (kind 4) as the slab
// calculator takes them: the rib of the joists' or girders' width, the clear
// width between ribs from the type's spacing, topping and height under it.
checkdata::TTipoSolaioCAP TravettiDaTipoSolaio(const nubrel::TTipoSolaio& ts)
{
    checkdata::TTipoSolaioCAP c;
    const auto& s = ts.Solaio;
    const auto& t = ts.Travetti;
    if (s.Tipo != 12 || !(t.BTrav > 0))
        return c;
    c.Nome = s.Nome;
    c.DueTravetti = t.DueTravetti != 0;
    const float bo = (c.DueTravetti ? 2 : 1) * t.BTrav;
    c.PesoProprio = s.PesoProprio;
    c.Hp = s.Spessore - s.SpessoreSoletta;
    c.Hs = s.SpessoreSoletta;
    c.Lap = s.Interasse - bo;
    c.Lup = s.Interasse;
    c.BTrav = t.BTrav;
    c.HTrav = t.HTrav;
    c.MomServPerMetro = t.MomServPerMetro;
    c.TaglServPerMetro = t.TaglServPerMetro;
    c.PerimContattoPerMetro = t.PerimContattoPerMetro;
    c.Taob = t.Taob;
    if (!(c.Lap > 0) || !(c.Hp > 0))
        throw vantor::EMovra("Tipologia di solaio \"" + s.Nome +
                             "\": l'interasse deve superare la larghezza dei travetti e lo spessore la soletta");
    return c;
}

checkdata::TTipoSolaioTralicciato TralicciDaTipoSolaio(const nubrel::TTipoSolaio& ts)
{
    checkdata::TTipoSolaioTralicciato c;
    const auto& s = ts.Solaio;
    const auto& t = ts.Tralicci;
    if (s.Tipo != 4 || !(t.Btral > 0) || !(t.Htral > 0))
        return c;
    c.Nome = s.Nome;
    c.DueTralicci = t.DueTralicci != 0;
    const float bo = (c.DueTralicci ? 2 : 1) * t.Btral;
    c.Hp = s.Spessore - s.SpessoreSoletta;
    c.Hs = s.SpessoreSoletta;
    c.Lap = s.Interasse - bo;
    c.Lup = s.Interasse;
    c.Btral = t.Btral;
    c.Htral = t.Htral;
    c.Hfondello = t.Hfondello;
    c.FiSup = t.FiSup;
    c.FiInf = t.FiInf;
    c.FiDiag = t.FiDiag;
    c.NumAgg = t.NumAgg;
    c.FiAgg = t.FiAgg;
    c.AlfaGradi = t.AlfaGradi;
    if (!(c.Lap > 0) || !(c.Hp > 0) || !(t.Htral < s.Spessore))
        throw vantor::EMovra("Tipologia di solaio \"" + s.Nome +
                             "\": l'interasse deve superare la larghezza dei tralicci, lo spessore la soletta e "
                             "l'altezza dei tralicci");
    return c;
}

} // namespace

namespace {
// The section type of beam-line record `trave` where a strip crosses it at
// (x, y): a beam the editor split is as wide and deep there as the piece
// under the strip, not as its first piece.
int SezioneAppoggioSolai(const nubrel::TInputMovra& m, int piano, int trave, double x, double y)
{
    const int s = m.SezioneDellaTraveNelPunto(piano, trave, x, y);
    return s > 0 ? s : m.Travi.getTrave(trave, piano).Sezione;
}
} // namespace

// Width of a support: the base of the beam that carries the floor's load
// line, the thickness of a wall on it; 0 (the axis) when neither is found,
// which lengthens the span and is on the safe side for the span moments.
float LarghezzaAppoggioSolai(const nubrel::TInputMovra& m, int piano, int carico, double x, double y)
{
    if (carico < 1 || carico > m.Carichi.numElementi(piano))
        return 0;
    const auto c = m.Carichi.getCarico(carico, piano);
    const auto stessiFili = [&c](int f1, int f2) {
        return (f1 == c.Filo1 && f2 == c.Filo2) || (f1 == c.Filo2 && f2 == c.Filo1);
    };
    for (int j = 1; j <= m.Travi.numElementi(piano); ++j) {
        const auto t = m.Travi.getTrave(j, piano);
        if (t.Carico != carico && !stessiFili(t.Filo1, t.Filo2))
            continue;
        const int sezione = SezioneAppoggioSolai(m, piano, j, x, y);
        if (sezione >= 1 && sezione <= m.EditorTipologie.numTipologie()) {
            const auto& s = m.EditorTipologie.Tipologia(sezione);
            if (s.D[1] > 0)
                return static_cast<float>(s.D[1]);
        }
        return 0;
    }
    for (int j = 1; j <= m.Muri.numElementi(piano); ++j) {
        const auto w = m.Muri.getMuro(j, piano);
        if (stessiFili(w.Filo1, w.Filo2))
            return w.Spessore > 0 ? w.Spessore : 0.0f;
    }
    return 0;
}

nubrel::TRinforzoSolaioDati RinforzoSolaioModello(const nubrel::TInputMovra& m, const nubrel::TTipoSolaio& ts,
                                                  bool* daEditor)
{
    if (daEditor)
        *daEditor = false;
    const int n = ts.Consolidamento;
    const auto& ed = m.EditorConsolidamenti;
    if (n < 1 || n > ed.Conta() || !ed.Tipo(n - 1).EConsolidamentoSolaio())
        return ts.Rinforzo;
    if (daEditor)
        *daEditor = true;
    // The strengthening type's data by kind: bytes 1..7 from byte 55, reals
    // 1..5 from byte 96, the double at 1192 (the layout the report's tables
    // of strengthened floors print).
    const auto& k = ed.Tipo(n - 1);
    nubrel::TRinforzoSolaioDati r;
    r.Tipo = k.Tipo;
    switch (k.Tipo) {
    case 20: // FRP: width (mm), plies, ply thickness (mm), free lengths at the start and the end (cm), FRP material
        r.Larghezza = k.Spessore;
        r.NumStrati = k.NumMatCls;
        r.Spessore = static_cast<float>(k.AreaResistente);
        r.DistInizio = k.Larghezza;
        r.DistFine = k.Passo;
        r.NumMat = k.NumMatAcc;
        break;
    case 21: // steel plate: width and thickness (mm), free lengths (cm), structural steel
        r.Larghezza = k.Spessore;
        r.NumStrati = 1;
        r.Spessore = k.Larghezza;
        r.DistInizio = k.Passo;
        r.DistFine = k.ModuloElastico;
        r.NumMat = k.NumMatCls;
        break;
    default: // 22, topping: thickness (mm), concrete, stud diameter and height (mm), spacing (mm), PRd of a
             // stud (daN), slip modulus (daN/cm), mesh bars per metre and diameter (mm), mesh steel
        r.SpessoreGetto = k.Spessore;
        r.NumMat = k.NumMatCls;
        r.FiConnettore = k.NumMatAcc;
        r.HConnettore = k.TipoFibra;
        r.PassoConnettori = k.Passo / 10;
        r.PrdAcciaio = k.ModuloElastico;
        r.RigidezzaConnettore = k.R[1];
        r.BarrePerMetro = k.NumStrati;
        r.FiRete = k.Disposizione;
        // A type that names no mesh steel has the floor's own bar steel.
        r.NumMatAcc = k.Byte7 != 0 ? k.Byte7 : ts.Solaio.NumMatAcc;
        break;
    }
    return r;
}

namespace {

// An existing floor (a floor type with its given bars in an assessment):
// the bars and the strengthening for the checks, the connected topping also
// for the calculation's stiffness.
void EsistenteDaTipoSolaio(const nubrel::TInputMovra& m, const nubrel::TTipoSolaio& ts,
                           checkdata::TDatiCalcoloSolaio& c, checkdata::TDatiVerificaSolaio& v)
{
    const auto& f = ts.Ferri;
    auto& e = v.FerriEsistenti;
    e.nT = f.nT; e.dT = f.dT; e.nB = f.nB; e.dB = f.dB;
    e.nG = f.nG; e.dG = f.dG; e.aG = f.aG; e.bG = f.bG;
    e.nL = f.nL; e.dL = f.dL; e.nR = f.nR; e.dR = f.dR; e.aL = f.aL; e.bR = f.bR;
    e.zA = f.zA; e.zB = f.zB; e.fA = f.fA; e.fB = f.fB;
    for (const int phi : {e.nT > 0 ? e.dT : 8, e.nB > 0 ? e.dB : 8, e.nG > 0 ? e.dG : 8, e.nL > 0 ? e.dL : 8,
                          e.nR > 0 ? e.dR : 8})
        if (phi < 5 || phi > 40)
            throw vantor::EMovra("Tipologia di solaio \"" + ts.Solaio.Nome +
                                 "\": diametro delle barre esistenti non valido (" + std::to_string(phi) + " mm)");
    v.SolaioEsistente = c.SolaioEsistente = true;
    const auto r = RinforzoSolaioModello(m, ts);
    if (r.Tipo != 20 && r.Tipo != 21 && r.Tipo != 22)
        return;
    auto& R = v.Rinforzo;
    R.Tipo = r.Tipo;
    R.Larghezza = r.Larghezza;
    R.NumStrati = r.NumStrati > 0 ? r.NumStrati : 1;
    R.Spessore = r.Spessore;
    R.DistInizio = r.DistInizio;
    R.DistFine = r.DistFine;
    c.Rinforzo = R;
    const std::string nome = "rinforzo del solaio \"" + ts.Solaio.Nome + "\"";
    if (r.Tipo == 20) {
        const auto& frp = m.EditorMateriali.Frp(MaterialeSolaio(r.NumMat, "FRP del rinforzo"));
        auto& mr = v.MaterRinforzo;
        mr.EfGPa = frp.Efd > 0 ? frp.Efd : frp.Ef;
        mr.EpsLim = frp.EpsFk;
        mr.Eta = frp.EtaA > 0 ? frp.EtaA : 1;
        mr.GammaF = frp.GammaFd > 0 ? frp.GammaFd : 1.2;
        mr.KG = checkdata::KGSistemaFrp(frp.Sistema);
        if (!(mr.EfGPa > 0) || !(mr.EpsLim > 0))
            throw vantor::EMovra("Materiale FRP " + std::to_string(r.NumMat) + " del " + nome +
                                 " senza modulo o deformazione caratteristica");
    } else if (r.Tipo == 21) {
        const auto& a = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria,
                                                   MaterialeSolaio(r.NumMat, "acciaio del rinforzo"));
        auto& mr = v.MaterRinforzo;
        const double E = a.E > 0 ? a.E : 2100000.0;
        mr.EfGPa = E * 0.0980665 / 1000;
        mr.EpsLim = a.fk > 0 ? a.fk / E * 1000 : 0;
        mr.Eta = 1;
        mr.GammaF = 1.2;
        mr.fyd = a.fk > 0 ? a.fk / (a.Gamma > 0 ? a.Gamma : 1.05) : 0;
        if (!(mr.EpsLim > 0))
            throw vantor::EMovra("Acciaio " + std::to_string(r.NumMat) + " del " + nome + " senza resistenza");
    } else {
        const auto& cls = m.EditorMateriali.Cls(MaterialeSolaio(r.NumMat, "calcestruzzo della soletta"));
        const auto& acc = m.EditorMateriali.AcciaioArm(MaterialeSolaio(r.NumMatAcc, "acciaio della soletta"));
        auto& t = v.Soletta;
        t.Spessore = r.SpessoreGetto;
        t.BarrePerMetro = r.BarrePerMetro;
        t.FiRete = r.FiRete;
        t.PassoConnettori = r.PassoConnettori;
        t.RigidezzaConnettore = r.RigidezzaConnettore;
        t.FiConnettore = r.FiConnettore;
        t.HConnettore = r.HConnettore;
        t.PrdAcciaio = r.PrdAcciaio;
        t.fck = cls.fck;
        t.fcd = cls.fcd;
        t.fctk = cls.fctk005;
        t.Ecm = cls.Ec;
        t.GammaC = cls.GammaMc > 0 ? cls.GammaMc : 1.5;
        t.fyd = acc.fyd();
        t.Es = acc.Es > 0 ? acc.Es : 2100000;
        if (!(t.Spessore > 0) || !(t.PassoConnettori > 0) || !(t.RigidezzaConnettore > 0))
            throw vantor::EMovra("Soletta collaborante del " + nome +
                                 ": spessore, passo e rigidezza dei connettori devono essere positivi");
        c.Soletta = t;
    }
}

} // namespace

namespace {

// Depth of the beam a strip rests on at a support (its section's height),
// so that a support as deep as the floor (a flat beam) takes the joists'
// penetration; 0 on a wall or where no beam carries the load.
float AltezzaAppoggioSolai(const nubrel::TInputMovra& m, int piano, int carico, double x, double y)
{
    if (carico < 1 || carico > m.Carichi.numElementi(piano))
        return 0;
    const auto c = m.Carichi.getCarico(carico, piano);
    for (int j = 1; j <= m.Travi.numElementi(piano); ++j) {
        const auto t = m.Travi.getTrave(j, piano);
        const bool stessiFili = (t.Filo1 == c.Filo1 && t.Filo2 == c.Filo2) || (t.Filo1 == c.Filo2 && t.Filo2 == c.Filo1);
        if (t.Carico != carico && !stessiFili)
            continue;
        const int sezione = SezioneAppoggioSolai(m, piano, j, x, y);
        if (sezione < 1 || sezione > m.EditorTipologie.numTipologie())
            return 0;
        const auto& s = m.EditorTipologie.Tipologia(sezione);
        double h = 0;
        for (int i = 1; i <= 3; ++i)
            h += s.H[i];
        if (!(h > 0))
            h = s.D[2];
        return h > 0 ? static_cast<float>(h) : 0.0f;
    }
    return 0;
}

} // namespace

TDatiStrisciaModello DatiStrisciaDaModello(const nubrel::TInputMovra& m, const nubrel::TSolaiATrCont& st,
                                           int numTipoSolaio, int piano, bool balcone)
{
    const auto& ts = TipoSolaioModello(m, numTipoSolaio);
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    const auto& pref = checkdata::PreferenzeVerifiche();
    TDatiStrisciaModello d;
    auto& c = d.Calcolo;
    c.dati = ts.Solaio;
    const int nCls = MaterialeSolaio(ts.Solaio.NumMatCls, "calcestruzzo");
    const int nAcc = MaterialeSolaio(ts.Solaio.NumMatAcc, "acciaio");
    c.MaterCls = m.EditorMateriali.Cls(nCls);
    // The checks read the materials as the assessment does (the tests' mean
    // over FC for an existing one); the calculation only their moduli,
    // which that leaves as entered.
    const auto clsVerifica = ClsValutazione(m, nCls);
    const auto acc = AcciaioValutazione(m, nAcc);
    c.Solaio = checkdata::StrisciaDaModello(st);
    for (int i = 1; i <= st.NumAppoggi; ++i) {
        const auto& a = st.Appoggi[i];
        c.Solaio.Appoggi[i].Larghezza = LarghezzaAppoggioSolai(m, piano, a.NumElemento, a.X, a.Y);
        c.Solaio.Appoggi[i].AltezzaAppoggio = AltezzaAppoggioSolai(m, piano, a.NumElemento, a.X, a.Y);
    }
    // Combination coefficients of the storey's use.
    const int pz = std::clamp(piano, 0, nubrel::MaxPiani);
    const auto du = m.DatiGenModello.getValDestUso(pz);
    for (int i = 1; i <= c.Solaio.NumAppoggi; ++i) {
        auto& a = c.Solaio.Appoggi[i];
        a.Psi1Sx = a.Psi1Dx = du.Psi1;
        a.Psi2Sx = a.Psi2Dx = du.Psi2;
    }
    c.Solaio.Appoggi[1].Psi0 = du.Psi0;
    c.Normativa = dg.Codici.Normativa;
    c.MetodoVerifica = dg.Codici.MetodoVerifica;
    c.TipoVincolo = balcone ? 0 : pref.Slu.Stc.TipoVincolo;
    c.Coeff_GammaI = static_cast<float>(m.DatiGenModello.getCoeffProt());
    c.Coeff_I_ProtSism = c.Coeff_GammaI;
    if (pz >= 1 && pz <= dg.NumPiani) {
        c.Coeff_s = dg.Piani[pz].CoeffS;
        c.fip = dg.Piani[pz].Fip;
    }
    // The cantilevers' vertical seismic action wherever the site is seismic
    // for the calculation, whatever the building's regime: a non-dissipative
    // building's balconies shake as well (its curve then takes q = 1).
    c.ZonaSismica = m.DatiGenModello.zonaSismicaPerCalcolo() != 0 ? 1 : 0;
    if (c.ZonaSismica != 0)
        c.SpettroSLU = SpettroVerticaleSolai(m);
    // The floors' one cover rule, the one the report prints.
    c.Cop = checkdata::CopriferroSolaiModello(dg);
    c.SoloBalcone = balcone;
    c.TravettiCAP = TravettiDaTipoSolaio(ts);
    c.Traliccio = TralicciDaTipoSolaio(ts);
    c.AzioniUtente = AzioniUtenteSolai(m);

    auto& v = d.Verifica;
    v.DenomCarichi = balcone ? 0 : pref.Slu.Stc.MomMaxCamp;
    v.copriferro = c.Cop;
    const auto& pp = pref.Piano[std::clamp(piano, 0, 51)];
    v.ffiMin = DiametroSolai(pp.b[prefs::piano::Stc_CA_Lon_Fi_Min], 8);
    v.ffiMax = std::max(v.ffiMin, DiametroSolai(pp.b[prefs::piano::Stc_CA_Lon_Fi_Max], 20));
    const checkdata::TPreferenzeVerificheSleTraveCond* sc[] = {&pref.Sle.Stc.Rara, &pref.Sle.Stc.Freq,
                                                               &pref.Sle.Stc.Perm};
    v.EsegDefR = sc[0]->Deformabilita;
    v.EsegDefF = sc[1]->Deformabilita;
    v.EsegDefQ = sc[2]->Deformabilita;
    if (sc[0]->FrecciaMax > 0) v.FrecciaLimR = sc[0]->FrecciaMax;
    if (sc[1]->FrecciaMax > 0) v.FrecciaLimF = sc[1]->FrecciaMax;
    if (sc[2]->FrecciaMax > 0) v.FrecciaLimQ = sc[2]->FrecciaMax;
    // Service stresses and crack widths of the strip by the same preferences.
    TensioniLimiteSolai(pref, c.Normativa, c.MetodoVerifica, c.dati, clsVerifica, acc, v.TensLimCls, v.TensLimAcc);
    v.EsegTenR = sc[0]->TensioniEse;
    v.EsegTenF = sc[1]->TensioniEse;
    v.EsegTenQ = sc[2]->TensioniEse;
    v.EsegFesR = sc[0]->Fessurazione && sc[0]->AmpiezzaMax > 0;
    v.EsegFesF = sc[1]->Fessurazione && sc[1]->AmpiezzaMax > 0;
    v.EsegFesQ = sc[2]->Fessurazione && sc[2]->AmpiezzaMax > 0;
    v.wKlim_rare = sc[0]->AmpiezzaMax;
    v.wKlim_freq = sc[1]->AmpiezzaMax;
    v.wKlim_qperm = sc[2]->AmpiezzaMax;
    d.Sle = {v.EsegDefR, v.EsegDefF, v.EsegDefQ, v.EsegFesR, v.EsegFesF, v.EsegFesQ,
             v.EsegTenR, v.EsegTenF, v.EsegTenQ};
    v.MaterCls = clsVerifica;
    v.MaterAccArm = acc;
    v.ClsEsistente = MaterialeFragileEsistente(m, vantor2::TTipoMateriale::Cls, nCls);
    v.ClsFrp = CalcestruzzoFrpValutazione(m, nCls, checkdata::FckVerificaSolaio(v));
    if (v.ClsEsistente) {
        v.GammaCFragile = GammaCMeccanismoFragile(clsVerifica);
        v.FcdFragile = FcdMeccanismoFragile(clsVerifica);
    }
    // The allowable stresses of an existing concrete from the cube strength
    // its fc stands for, not from the class entered with it.
    const double rck = v.ClsEsistente ? clsVerifica.fck / 0.83 : clsVerifica.Rck;
    checkdata::TensioniAmmissibiliSolaio(rck, acc.fyk, v.SigmaAmmCls, v.SigmaAmmAcc, v.TauC0);
    v.dati = c.dati;
    v.Solaio = c.Solaio;
    v.Drittisuperiori = !pref.Slu.Stc.UsaMonconiSuperiori;
    v.SoloFerriDritti = pref.Slu.Stc.SoloFerriDiritti;
    v.Normativa = c.Normativa;
    v.MetodoVerifica = c.MetodoVerifica;
    v.ControlloLuce = !balcone && pref.Slu.Stc.ControllaHMin;
    v.solobalcone = balcone;
    v.TravettiCAP = c.TravettiCAP;
    v.Traliccio = c.Traliccio;
    v.AllargamentoFasceSemipiene = ts.Disegno.AllargamentoFasceSemipiene;
    // In an assessment a floor type with its bars is an existing floor:
    // checked with them (and its strengthening), not designed.
    if (ts.Ferri.Definiti() && checkdata::ValutazionePGAModello(m))
        EsistenteDaTipoSolaio(m, ts, c, v);
    return d;
}

namespace {

// What a strip or a balcony has in common for the run.
struct TEsitoSolaioRun {
    uint8_t Esito = 0;
    checkdata::TEsitoStrisciaSolaio Calcolo;
    checkdata::TSleAbilitateSolaio Sle;
    float Cop = 2;
};

TEsitoSolaioRun CalcolaSolaioRun(const nubrel::TInputMovra& m, const nubrel::TSolaiATrCont& st, int numTipo, int piano,
                                 bool balcone, std::array<float, 3>& tc, std::array<float, 3>& ts)
{
    const auto& tipo = TipoSolaioModello(m, numTipo);
    const vantor::TNormativa norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    if (!TipoCalcolabileSolai(tipo.Solaio.Tipo) || !checkdata::TipoSolaioVerificabile(tipo.Solaio.Tipo, norma))
        throw ENonVerificabile("solaio di tipo " + std::to_string(tipo.Solaio.Tipo) +
                               " (" + tipo.Solaio.Nome + "): calcolo non disponibile per questo tipo di solaio");
    const auto d = DatiStrisciaDaModello(m, st, numTipo, piano, balcone);
    tc = d.Verifica.TensLimCls;
    ts = d.Verifica.TensLimAcc;
    TEsitoSolaioRun out;
    out.Cop = d.Verifica.copriferro;
    out.Sle = d.Sle;
    out.Calcolo = checkdata::CalcolaVerificaStrisciaSolaio(d.Calcolo, d.Verifica);
    if (!out.Calcolo.Messaggio.empty() && out.Calcolo.Risultati.size() <= 1)
        throw vantor::EMovra(out.Calcolo.Messaggio);
    out.Esito = checkdata::EsitoStrisciaSolaio(out.Calcolo.Risultati, d.Sle, balcone);
    return out;
}

// Floor kinds of the floor module that the slab calculator does not solve:
// profiled sheets, predalles, steel profiles, timber, steel beams with
// planking, timber-concrete composite floors.
bool TipoModuloSolai(const nubrel::TInputMovra& m, int numTipo)
{
    const auto& tipo = TipoSolaioModello(m, numTipo);
    int codice = 0, numero = 0;
    return !TipoCalcolabileSolai(tipo.Solaio.Tipo) && checkdata::CodiceSolaioModulo(tipo.Solaio.Tipo, codice, numero);
}

// A working folder of its own for each floor the module calculates: the
// run checks elements side by side and the solver's files must not meet.
std::filesystem::path CartellaModuloSolai()
{
    static std::atomic<unsigned long> contatore{0};
    // The clock tells two runs apart, the counter two floors of one run.
    const auto t = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto p = std::filesystem::temp_directory_path() /
                   ("movra_solaio_" + std::to_string(t) + "_" + std::to_string(contatore.fetch_add(1)));
    std::filesystem::create_directories(p);
    return p;
}

// The floor module's calculation and checks of a strip or balcony of its
// kinds. A floor the module calculates but does not check stays not
// checked, with what the module said of it, and is never taken as
// verified; a floor it checks keeps the module's outcome, passed or not.
void VerificaSolaioModulo(bool striscia, checkdata::TSolaiTraveContinua* stc, checkdata::TBalcone* bal,
                          const nubrel::TSolaiATrCont& st, TRisorseVerifica& r)
{
    // Dry or cast as the model's floor type is now.
    const auto& tipoModello = TipoSolaioModello(r.Modello, striscia ? stc->NumMaterSolaio : bal->NumMaterSolaio);
    (striscia ? stc->TipoSolaio : bal->TipoSolaio) = tipoModello.Solaio.Tipo;
    pendrel::TModuloPendrel modulo;
    const auto cartella = CartellaModuloSolai();
    std::function<void()> memorizza;
    try {
        checkdata::CalcolaVerificaSolaioTraveContinua(striscia, stc, bal, r.Modello, checkdata::PreferenzeVerifiche(),
                                                      st, false, modulo, cartella,
                                                      [&memorizza](std::function<void()> f) { memorizza = std::move(f); });
    } catch (...) {
        std::error_code ec;
        std::filesystem::remove_all(cartella, ec);
        throw;
    }
    std::error_code ec;
    std::filesystem::remove_all(cartella, ec);
    const uint8_t esito = striscia ? stc->EsitoVerifica : bal->EsitoVerifica;
    const auto& tipo = TipoSolaioModello(r.Modello, striscia ? stc->NumMaterSolaio : bal->NumMaterSolaio);
    const std::string nome = "solaio di tipo " + std::to_string(tipo.Solaio.Tipo) + " (" + tipo.Solaio.Nome + ")";
    if (esito == checkdata::EV_None) {
        // A floor the module checks but whose data fall short says what it
        // lacks; a floor type without the module's checks says so.
        const auto& motivo = modulo.MotivoNonVerificato();
        throw ENonVerificabile(nome + (motivo.empty()
                                           ? ": calcolato dal modulo solai, verifiche del modulo non ancora disponibili"
                                           : ": calcolato dal modulo solai, non verificato. " + motivo));
    }
    if (esito == checkdata::EV_KO && !modulo.Calcolato())
        throw ENonVerificabile(nome + ": calcolo del modulo solai non eseguito" +
                               (modulo.UltimoMessaggio().empty() ? std::string() : " (" + modulo.UltimoMessaggio() + ")"));
    // Why the module's checks failed where its codes do not say it: the
    // element's own lines in the log.
    if (esito == checkdata::EV_KO)
        for (const auto& m : modulo.MotiviVerifica())
            r.Messaggi.push_back(nome + ": " + m);
    // The module's own checks: the entry is appended in record order.
    if (memorizza)
        r.RinviaInOrdine(memorizza);
}

// Offset of IndStream in the records: the result block's offset is written
// there when the run appends the block.
constexpr std::size_t OffIndStreamStrisce = 16972, OffIndStreamBalconi = 676;

void ScriviInt64Record(std::vector<uint8_t>& rec, std::size_t off, int64_t v)
{
    if (off + sizeof v > rec.size())
        throw vantor::ERangeError("offset oltre la fine del record di verifica");
    std::memcpy(rec.data() + off, &v, sizeof v);
}

} // namespace

bool TipoSolaioDelModulo(int tipo)
{
    int codice = 0, numero = 0;
    return tipo >= 0 && tipo <= 255 && !TipoCalcolabileSolai(tipo) &&
           checkdata::CodiceSolaioModulo(static_cast<uint8_t>(tipo), codice, numero);
}

bool VerificaStrisciaSolaioRecord(std::vector<uint8_t>& rec, TRisorseVerifica& r)
{
    if (rec.size() != checkdata::TSolaiTraveContinua::Dimensione)
        throw vantor::ERangeError("record di striscia di solaio di lunghezza errata");
    vantor::TImmagineByte<checkdata::TSolaiTraveContinua::Dimensione> img;
    std::memcpy(img.data(), rec.data(), rec.size());
    auto s = std::make_unique<checkdata::TSolaiTraveContinua>(vantor2::DaImmagine<checkdata::TSolaiTraveContinua>(img));
    auto st = std::make_unique<nubrel::TSolaiATrCont>();
    st->NumAppoggi = s->numAppoggi;
    for (int i = 1; i <= std::clamp(s->numAppoggi, 0, 30); ++i)
        st->Appoggi[i] = s->appoggi[i];
    st->SbalzoSx = s->sbalzi[1];
    st->SbalzoDx = s->sbalzi[2];
    st->TipoSolaio = s->NumMaterSolaio;
    st->Piano = s->Piano;
    if (TipoModuloSolai(r.Modello, s->NumMaterSolaio)) {
        std::shared_ptr<checkdata::TSolaiTraveContinua> sp(std::move(s));
        VerificaSolaioModulo(true, sp.get(), nullptr, *st, r);
        std::vector<uint8_t>* p = &rec;
        r.RinviaInOrdine([p, sp, f = r.PrendiRinvio()] {
            if (f)
                f();
            const auto img = vantor2::ImmagineDi(*sp);
            std::memcpy(p->data(), img.data(), p->size());
        });
        return sp->EsitoVerifica == checkdata::EV_OK;
    }
    const auto e = CalcolaSolaioRun(r.Modello, *st, s->NumMaterSolaio, s->Piano, false, s->TensLimCls, s->TensLimTon);
    const auto& ris = e.Calcolo.Risultati;
    const int n = static_cast<int>(ris.size()) - 1;
    if (n > checkdata::TSolaiTraveContinua::MaxAste)
        throw vantor::EMovra("Striscia di solaio con " + std::to_string(n) + " campate: ne sono ammesse al più 30");
    s->NAste = n;
    s->EsitoVerifica = e.Esito;
    auto blocco = std::make_shared<checkdata::TBloccoRisultatiSolaio>();
    for (int k = 1; k <= n; ++k) {
        // One span fails on its own codes, as the strip's outcome counts them.
        checkdata::TdatiVerificheSolaio uno(2);
        uno[1] = ris[static_cast<std::size_t>(k)];
        s->EsitiCamp[k] = checkdata::EsitoStrisciaSolaio(uno, e.Sle, false) == 1 ? 1 : 0;
        const auto voce = checkdata::VoceVerSolaio(ris[static_cast<std::size_t>(k)], e.Cop);
        std::memcpy(blocco->data() + checkdata::TDatiVerSolaio::Dimensione * static_cast<std::size_t>(k - 1),
                    voce.data(), checkdata::TDatiVerSolaio::Dimensione);
    }
    for (int k = n + 1; k <= 30; ++k)
        s->EsitiCamp[k] = 0;
    const auto out = vantor2::ImmagineDi(*s);
    std::memcpy(rec.data(), out.data(), rec.size());
    std::vector<uint8_t>* p = &rec;
    r.RinviaInOrdine([p, blocco] {
        int64_t off = -1;
        checkdata::AccodaBloccoRisultatiSolaio(off, "StcRis", *blocco);
        ScriviInt64Record(*p, OffIndStreamStrisce, off);
    });
    return e.Esito == checkdata::EV_OK;
}

bool VerificaBalconeRecord(std::vector<uint8_t>& rec, TRisorseVerifica& r)
{
    if (rec.size() != checkdata::TBalcone::Dimensione)
        throw vantor::ERangeError("record di balcone di lunghezza errata");
    vantor::TImmagineByte<checkdata::TBalcone::Dimensione> img;
    std::memcpy(img.data(), rec.data(), rec.size());
    auto b = std::make_unique<checkdata::TBalcone>(vantor2::DaImmagine<checkdata::TBalcone>(img));
    auto st = std::make_unique<nubrel::TSolaiATrCont>();
    st->NumAppoggi = 1;
    st->Appoggi[1] = b->appoggio;
    // The cantilever on the side the balcony stands out.
    (b->lato == nubrel::TLatoSbalzo::Sinistro ? st->SbalzoSx : st->SbalzoDx) = b->sbalzo;
    st->TipoSolaio = b->NumMaterSolaio;
    st->Piano = b->Piano;
    if (!b->sbalzo.Esiste || !(b->sbalzo.Luce > 0))
        throw vantor::EMovra("Balcone senza sbalzo: luce nulla");
    if (TipoModuloSolai(r.Modello, b->NumMaterSolaio)) {
        std::shared_ptr<checkdata::TBalcone> bp(std::move(b));
        VerificaSolaioModulo(false, nullptr, bp.get(), *st, r);
        std::vector<uint8_t>* p = &rec;
        r.RinviaInOrdine([p, bp, f = r.PrendiRinvio()] {
            if (f)
                f();
            const auto img = vantor2::ImmagineDi(*bp);
            std::memcpy(p->data(), img.data(), p->size());
        });
        return bp->EsitoVerifica == checkdata::EV_OK;
    }
    const auto e = CalcolaSolaioRun(r.Modello, *st, b->NumMaterSolaio, b->Piano, true, b->TensLimCls, b->TensLimTon);
    const auto& ris = e.Calcolo.Risultati;
    if (ris.size() < 2)
        throw vantor::EMovra("Balcone: nessun risultato del calcolo");
    b->AreaSezione = 0;
    b->EsitoVerifica = e.Esito;
    const auto voce = std::make_shared<checkdata::TDatiVerSolaio>(checkdata::VoceVerSolaio(ris[1], e.Cop));
    const auto out = vantor2::ImmagineDi(*b);
    std::memcpy(rec.data(), out.data(), rec.size());
    std::vector<uint8_t>* p = &rec;
    r.RinviaInOrdine([p, voce] {
        checkdata::TBloccoRisultatiSolaio blocco;
        std::memcpy(blocco.data(), voce->data(), checkdata::TDatiVerSolaio::Dimensione);
        int64_t off = -1;
        checkdata::AccodaBloccoRisultatiSolaio(off, "BalRis", blocco);
        ScriviInt64Record(*p, OffIndStreamBalconi, off);
    });
    return e.Esito == checkdata::EV_OK;
}

void RegistraVerificatoriSolai(TRegistroVerificatori& reg)
{
    reg.RegistraRecord(TFamigliaVerifica::Solai,
                       [](std::vector<uint8_t>& rec, TRisorseVerifica& r) { return VerificaStrisciaSolaioRecord(rec, r); });
    reg.RegistraRecord(TFamigliaVerifica::Balconi,
                       [](std::vector<uint8_t>& rec, TRisorseVerifica& r) { return VerificaBalconeRecord(rec, r); });
}

} // namespace checks
