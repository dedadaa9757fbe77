// Direct plinths in the check run: the actions of the column node per
// combination family, the contact pressures, the body of the footing
// (cantilever bending and shear), sliding, and the design bearing capacity
// of the strata under the eccentric load.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UEsitoFlag.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UCopriferro.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/Plinti_TensioniAmmissibili.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/contract/UPreparaDatiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/foundations/UCopriferriPlinto.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/contract/UVerificheGiornale.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor2/MappaImmagine.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "prefs/UCampiPiano.h"

namespace checks {

namespace {

template <class T>
T PlintoCampo(const std::vector<uint8_t>& rec, std::size_t off)
{
    if (off + sizeof(T) > rec.size())
        throw vantor::ERangeError("campo oltre la fine del record del plinto");
    T v;
    std::memcpy(&v, rec.data() + off, sizeof v);
    return v;
}

// The load table's blocks in the order the node routine fills them.
constexpr int BloccoDellaFamiglia[NumFamiglie] = {1, 2, 3, 5, 4, 6, 0};

// Check kind and envelope group of each block of the load table, as the node
// routine builds them (kind -1: the routine's base kind).
struct TOrigineBloccoPlinto {
    int tipo, gruppo;
};
constexpr TOrigineBloccoPlinto OrigineBloccoPlinto[7] = {{-1, 4}, {2, 4}, {3, 4}, {4, 4}, {1, 4}, {-1, 5}, {1, 5}};

// The plinth's body in the axial force of the rows of a block of the load
// table: its weight times the factor of the permanent condition in the
// combination that gives the rows' N (the largest for rows 0-3, the
// smallest for rows 4-7).
struct TPesoPlintoBlocco {
    double max = 0, min = 0;
};
// `base`: the definition the base kind's rows were enveloped over, when
// only some of its combinations (DefinizioneCombinazioniBase).
TPesoPlintoBlocco PesoPlintoNelBlocco(corlin::TPreparaDatiInviluppo& inv, const TInputReazioniNodo& in, int blocco,
                                      int condizioneG, double peso, const corlin::TDatiInviluppo* base = nullptr)
{
    TPesoPlintoBlocco w;
    if (condizioneG < 1 || !(peso > 0))
        return w;
    const auto& o = OrigineBloccoPlinto[static_cast<std::size_t>(blocco)];
    const corlin::TTipoVerifica tipo = o.tipo < 0 ? in.TipoBase : static_cast<corlin::TTipoVerifica>(o.tipo);
    const corlin::TDatiInviluppo* def = o.tipo < 0 ? base : nullptr;
    const auto env = def ? (in.Master ? inv.getReazNodoMasterUtente(in.Nodo, tipo, *def, o.gruppo)
                                      : inv.getReazNodoUtente(in.Nodo, tipo, *def, o.gruppo))
                         : (in.Master ? inv.getReazNodoMaster(in.Nodo, tipo, o.gruppo)
                                      : inv.getReazNodo(in.Nodo, tipo, o.gruppo));
    auto quota = [&](int comb) {
        if (comb < 1)
            return 0.0;
        corlin::TDatiInviluppo una;
        if (def)
            una = *def;
        else
            inv.getDatiInviluppoCombSingola(tipo, comb, una);
        const int colonna = def ? comb - 1 : 0;
        double k = 0;
        for (std::size_t r = 1; r < una.PosAzioni.size(); ++r)
            if (una.PosAzioni[r] == condizioneG)
                k += una.C(o.gruppo, static_cast<int>(r), colonna);
        return k * peso;
    };
    w.max = quota(env.CombMax[2]);
    w.min = quota(env.CombMin[2]);
    return w;
}

} // namespace

void GeometriaPaliPlintoModello(const vantor2::TTipologiaPlinti& t, TDatiGeometriaPlinto& g)
{
    if (t.NumPali < 1 || t.NumPali > 7)
        throw vantor::EMovra("Plinto \"" + t.Nome + "\": numero di pali " + std::to_string(t.NumPali) +
                             " non previsto (da 1 a 7)");
    const double D = t.DiametroPalo;
    if (!(D > 0) || !(t.LunghezzaPalo > 0))
        throw vantor::EMovra("Plinto \"" + t.Nome + "\" senza diametro o lunghezza dei pali: verifica non eseguita");
    g.tipo = TipoPlintoDaNumeroPali(t.NumPali);
    g.Rp = D / 2;
    g.R = D / 2;
    const double lato = std::min(t.B, t.L);
    double Ra = 0;
    if (g.tipo == 2) {
        // Two piles along the longer side, turned when that is x.
        Ra = std::max(t.B, t.L) / 2 - D;
        g.ang = t.B > t.L ? 90 : 0;
    } else if (g.tipo == 5 || g.tipo == 6) {
        Ra = (lato / 2 - D) * std::sqrt(2.0);
    } else if (g.tipo != 1) {
        Ra = lato / 2 - D;
    }
    g.Ra = Ra;
    // The solver already holds the body of the cap in the node's actions.
    g.pesoProprio = false;
}

namespace {

template <class T>
T CampoPrefPlinti(std::size_t off)
{
    T v;
    std::memcpy(&v, checkdata::PreferenzeVerifiche().Plinti.b + off, sizeof v);
    return v;
}

// Pile, soil and factors of a cap of the model, with the plinth preferences:
// capacity method, bored or driven pile, group efficiency, required axial
// safety factor (at least 1), one soil profile. The pile's yield moment is
// that of its least longitudinal bars (count and smallest diameter of the
// preferences; 0.3 % of the section without them) on a ring 5 cm inside the
// surface with the concrete left out, 2·As·fyd·r/π, on the safe side, until
// the pile's own reinforcement is designed.
void DatiPaliPlintoModello(const nubrel::TInputMovra& m, const vantor2::TTipologiaPlinti& t,
                           const vantor2::TColStrato& colonnaStrati, TDatiCalcoloPlinto& d, double Ecls, double fyd,
                           double Es, double copPali)
{
    namespace pp = prefs::plinti;
    d.verificaPali = true;
    auto& dp = d.pali;
    auto& p = dp.palo;
    const uint8_t metodo = CampoPrefPlinti<uint8_t>(pp::Slu_TipoCalcolo);
    p.TeoriaCalcCaricoLimite = metodo <= 5 ? metodo : 0;
    p.TipologiaPalo = CampoPrefPlinti<uint8_t>(pp::Slu_TipoPalo) == 1 ? 1 : 0;
    const float eta = CampoPrefPlinti<float>(pp::Slu_EffPali);
    p.eta = eta > 0 && eta <= 1 ? eta : 1;
    const float cs = CampoPrefPlinti<float>(pp::Slu_CoeffSic_QlimV_Pali);
    dp.CsCaricoLimiteVertPali = cs >= 1 ? cs : 1;
    p.D = t.DiametroPalo;
    p.LunghPalo = t.LunghezzaPalo;
    float pos = 0;
    bool falda = false;
    int profFalda = 0;
    double ni = 0, G = 0;
    p.NumeroStrati = CopiaStratigrafiaInTabellaStrati(colonnaStrati, p.CaratteristicaTerreni, pos, falda, profFalda, ni, G);
    // The pile's table holds unit weights in daN/cm³.
    for (int i = 1; i <= p.NumeroStrati; ++i) {
        p.CaratteristicaTerreni[i][5] /= 1.0e6f;
        p.CaratteristicaTerreni[i][8] /= 1.0e6f;
    }
    p.PresenzaFalda = falda;
    p.Profonditafalda = profFalda;
    p.profRiferimento = 0;
    p.profFondazione = pos + t.H;
    dp.CoeffPoissonT = ni;
    dp.Gterreno = G;
    dp.Ecls = Ecls;
    const double r = std::max(p.D / 2 - 5, p.D / 4);
    const int nBarre = CampoPrefPlinti<int16_t>(pp::Palo_NumMinLong);
    const int fi = CampoPrefPlinti<uint8_t>(pp::Palo_DiamMin);
    const double As = nBarre > 0 && fi > 0 ? nBarre * std::numbers::pi * fi * fi / 400.0
                                           : 0.003 * std::numbers::pi * p.D * p.D / 4;
    dp.My = 2 * As * fyd * r / std::numbers::pi;
    // The shaft: bars and spiral from the preferences, the subgrade modulus
    // given or from the soil.
    dp.progettaSezione = true;
    dp.FilongMin = DiametroMinimoPali();
    const int fiMax = CampoPrefPlinti<uint8_t>(pp::Palo_DiamMax);
    dp.FiLongMax = fiMax >= dp.FilongMin ? fiMax : std::max(dp.FilongMin, 26);
    dp.nMin = nBarre > 0 ? nBarre : 6;
    const int fiSp = CampoPrefPlinti<uint8_t>(pp::Palo_DiamStaf);
    dp.FiStaffe = fiSp > 0 ? fiSp : 8;
    const int pMin = CampoPrefPlinti<uint8_t>(pp::Palo_DistMinStaf), pMax = CampoPrefPlinti<uint8_t>(pp::Palo_DistMaxStaf);
    dp.DistMinStaffe = pMin > 0 ? pMin : 5;
    dp.DistMaxStaffe = pMax >= dp.DistMinStaffe ? pMax : std::max(25.0, dp.DistMinStaffe);
    // The clear cover to the spiral, `copPali`: the plinth's covers
    // (CopriferriPlinto), the model's "Copriferro Pali" or the piles'
    // durability set's for the least bar the design starts from, the one the
    // report prints. Only a bored or driven pile's bars are laid by it:
    // micropiles and resin piles keep it for the record.
    dp.cop = copPali;
    if (t.CategoriaPalo == vantor2::TTipologiaPlinti::PaloTrivellato &&
        (!(dp.cop > 0) || !(dp.cop + dp.FiStaffe / 10.0 + dp.FiLongMax / 10.0 < p.D / 2)))
        throw vantor::EMovra("Plinto \"" + t.Nome + "\": copriferro dei pali (" + vantor::Format("%.1f", {dp.cop}) +
                             " cm) non valido per il diametro di " + vantor::Format("%.1f", {p.D}) +
                             " cm, verifica non eseguita");
    const float cot1 = CampoPrefPlinti<float>(pp::Slu_CotTetaMin), cot2 = CampoPrefPlinti<float>(pp::Slu_CotTetaMax);
    dp.cotTetaMin = cot1 >= 1 && cot1 <= 2.5f ? cot1 : 1;
    dp.cotTetaMax = cot2 >= dp.cotTetaMin && cot2 <= 2.5f ? cot2 : 2.5;
    dp.armaturaUniforme = CampoPrefPlinti<uint8_t>(pp::Palo_ArmUniforme) != 0;
    dp.Kh = CampoPrefPlinti<uint8_t>(pp::Strati_KwCost) != 0 ? std::max(0.0f, CampoPrefPlinti<float>(pp::Strati_Kw)) : 0.0;
    dp.Es = Es > 0 ? Es : 2.0e6;
    vantor::TDatiDAN dan;
    checkdata::ImpostaDatiPortanzaDefault(m, 4, dan);
    auto& f = dp.fattori;
    auto R = [&](int g) {
        const auto& x = dan.Gruppi[static_cast<std::size_t>(g)];
        return TFattoriResistenzaPalo{x[0], x[1], x[2], x[3]};
    };
    f.GammaR1 = R(5);
    f.GammaR2 = R(6);
    f.GammaR3 = R(7);
    f.GammaR4 = R(8);
    // Under the Italian codes the pile's own kind picks its row of Tab.
    // 6.4.II: a driven pile's base takes 1.15 on R3, not the bored 1.35.
    // Micropiles and resin piles are drilled: they keep the bored row.
    if (d.normativa == vantor::TNormativa::DM2008 || d.normativa == vantor::TNormativa::DM2018) {
        const bool infisso = t.CategoriaPalo == vantor2::TTipologiaPlinti::PaloTrivellato && p.TipologiaPalo == 1;
        const auto tipo = infisso ? TTipoPaloResistenza::Infisso : TTipoPaloResistenza::Trivellato;
        f.GammaR1 = FattoriResistenzaPaloNorma(tipo, 1);
        f.GammaR2 = FattoriResistenzaPaloNorma(tipo, 2);
        f.GammaR3 = f.GammaR4 = FattoriResistenzaPaloNorma(tipo, 3);
    }
    f.M2 = TFattoriTerreno{dan.Gruppi[1][0], dan.Gruppi[1][1], dan.Gruppi[1][2], 1, dan.Gruppi[1][3]};
    const bool solo2 = checkdata::SoloApproccio2Fondazioni(checkdata::PreferenzeVerifiche(), d.normativa);
    f.Approccio = d.normativa == vantor::TNormativa::Eurocodici ? 1 : solo2 ? 2 : 1;
    dp.approccio2 = solo2;
    dp.profili = 1;
}

// Micropiles of a cap of the model: the casing of the type (outer diameter,
// least and largest wall, mm) in its structural steel, grouted with the
// plinth's concrete, the grout-soil bond of the plinth's strata column.
void DatiMicropaliPlintoModello(const nubrel::TInputMovra& m, const vantor2::TTipologiaPlinti& t,
                                const vantor2::TColStrato& colonnaStrati, const vantor2::TMaterCls& cls,
                                TDatiCalcoloPlinto& d)
{
    if (!(t.DiametroCamicia > 0) || !(t.SpessoreMinCamicia > 0) || !(t.SpessoreMinCamicia < t.DiametroCamicia / 2))
        throw vantor::EMovra("Plinto \"" + t.Nome +
                             "\" su micropali senza diametro o spessore della camicia validi: verifica non eseguita");
    if (!(t.DiametroCamicia / 10 < t.DiametroPalo))
        throw vantor::EMovra("Plinto \"" + t.Nome +
                             "\": la camicia dei micropali è più larga della perforazione: verifica non eseguita");
    const int nCarp = t.NumMatAccCarp >= 1 && t.NumMatAccCarp <= vantor2::NumMaterialiPerTipo ? t.NumMatAccCarp : 1;
    const auto& carp = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, nCarp);
    if (!(carp.fk > 0))
        throw vantor::EMovra("Plinto \"" + t.Nome + "\": acciaio della camicia dei micropali senza resistenza");
    auto& dp = d.pali;
    dp.micropali = true;
    auto& mp = dp.micropalo;
    auto& tubo = mp.tubo;
    tubo.De = t.DiametroCamicia;
    tubo.t = t.SpessoreMinCamicia;
    tubo.tMax = t.SpessoreMaxCamicia >= t.SpessoreMinCamicia ? t.SpessoreMaxCamicia : 0.0;
    tubo.fyk = carp.fk;
    tubo.ftk = carp.fk2 > carp.fk ? carp.fk2 : carp.fk;
    tubo.Es = carp.E > 0 ? carp.E : 2100000;
    if (carp.Gamma > 0)
        tubo.gammaM0 = tubo.gammaM1 = carp.Gamma;
    tubo.fck = cls.fck;
    tubo.gammaC = cls.GammaMc > 0 ? cls.GammaMc : 1.5;
    mp.iniezione = t.IniezioneMicropalo == 1 ? TIniezioneMicropalo::Ripetuta : TIniezioneMicropalo::Globale;
    TarrayColStra colonna;
    CostruisciColonnaStratiPlinto(colonnaStrati, colonna);
    mp.strati = StratiMicropaloDaColonna(colonna);
    mp.Lb = 0;
    mp.kh = 0;
    mp.FiTondAnc = CampoPrefPlinti<uint8_t>(prefs::plinti::PaloAnc_FiTondAnc);
}

// Injected resin piles of a cap of the model: the readings of the type's
// in-situ test (depth from the ground, value, αi, soil and injection kind)
// or its given limit load; the pile head at the foundation level.
void DatiResinaPlintoModello(const vantor2::TTipologiaPlinti& t, TDatiCalcoloPlinto& d)
{
    auto& dp = d.pali;
    dp.resina = true;
    auto& in = dp.resinaIn;
    in = TPaloResinaArmatoIn{};
    in.Diam = static_cast<int32_t>(std::lround(t.DiametroPalo));
    in.Lpalo = t.LunghezzaPalo;
    in.ProfPosaFond = static_cast<float>(dp.palo.profFondazione);
    in.CaricoLimiteDaProvaInSito = t.CaricoLimiteImposto == 0;
    in.CaricoLimiteUtente = t.CaricoLimiteImposto != 0 ? t.CaricoLimiteUtente : 0.0f;
    in.DaNspt = t.LetturePressioneLimite == 0;
    if (!in.CaricoLimiteDaProvaInSito)
        return;
    if (t.ProveInSito.size() > static_cast<std::size_t>(MaxLettureResina))
        throw vantor::EMovra("Plinto \"" + t.Nome + "\": più di " + std::to_string(MaxLettureResina) +
                             " letture della prova in sito dei pali in resina: verifica non eseguita");
    // Every reading counts, the last one too: the capacity routine takes
    // the stretch of each interval between the pile head and its tip.
    int k = 0;
    for (const auto& l : t.ProveInSito) {
        ++k;
        in.prof[k] = l.Profondita;
        in.nspt_Pl[k] = l.Valore;
        in.Alfai[k] = l.Valore2;
        in.TipoTerr[k] = static_cast<uint8_t>(l.Tipo & 0x7f);
    }
    in.NumLetture = k;
}

// The socket of a precast column: its outer sides are the column's with
// the joint and the wall on each side, its bars and walls from the plinth
// preferences, the steel limits of the service sets (NTC 2018
// §4.1.2.2.5: 0.8·fyk) and the crack limits of the preferences.
void DatiBicchierePlintoModello(const vantor2::TTipologiaPlinti& t, double fctdFragile,
                                const vantor2::TMaterAcciaioArmature& acc, double copBic, TDatiCalcoloPlinto& d)
{
    namespace pp = prefs::plinti;
    d.bicchiere = true;
    auto& b = d.datiBicchiere;
    b.metodo = d.metodo;
    const int parete = CampoPrefPlinti<uint8_t>(pp::TipoParete);
    b.tipoParete = parete == 2 ? 2 : 1;
    b.S = t.SpessoreBicchiere;
    b.giunto = t.GiuntoBicchiere;
    b.Hb = t.AltezzaBicchiere;
    b.Bx = d.pilastroX + 2 * b.giunto + 2 * b.S;
    b.By = d.pilastroY + 2 * b.giunto + 2 * b.S;
    // The walls' crack check keeps the body's cover; the bars are laid,
    // spaced and fitted at the socket's own (CopriferriPlinto).
    b.cop = d.cop;
    b.copBic = copBic;
    const int dMin = DiametroMinimoBicchiere(), dMax = CampoPrefPlinti<uint8_t>(pp::DiamMaxArmBic),
              dVer = CampoPrefPlinti<uint8_t>(pp::DiamMaxArmBicVert), passo = CampoPrefPlinti<uint8_t>(pp::DistMaxVerBic);
    b.diamMin = dMin;
    b.diamMax = dMax >= b.diamMin ? dMax : std::max(b.diamMin, 12);
    b.diamMaxVert = dVer >= b.diamMin ? dVer : std::max(b.diamMin, 14);
    b.distMaxVert = passo > 0 ? passo : 20;
    b.fyd = d.fyd;
    // The walls' concrete in tension is brittle (MaterialiPlinto).
    b.fctd = fctdFragile;
    b.sigmaAmmFe = 0;
    const std::size_t blocchi[3] = {pp::Sle_Rara, pp::Sle_Freq, pp::Sle_Perm};
    for (std::size_t k = 0; k < 3; ++k) {
        b.tensioni[k] = d.tensioniSle[k];
        b.sigmaLimAcc[k] = 0.8 * acc.fyk;
        b.fessure[k] = CampoPrefPlinti<uint8_t>(blocchi[k] + pp::Fessurazione) != 0;
        const float wk = CampoPrefPlinti<float>(blocchi[k] + pp::AmpiezzaMax);
        b.wkLim[k] = wk > 0 ? wk : 0.3;  // mm; 0.3 mm when not given
    }
}

} // namespace

void InclinazioneCaricoPlinto(double N, double Tx, double Ty, TDatiPortanzaPlinto& d)
{
    d.theta = 0;
    d.R = 0;
    const double H = std::hypot(std::isfinite(Tx) ? Tx : 0.0, std::isfinite(Ty) ? Ty : 0.0);
    if (!(N > 0) || !(H > 0))
        return;
    d.theta = std::atan(H / N) * 180.0 / std::numbers::pi;
    d.R = std::hypot(N, H);
}

bool CedimentiPlintoDiretto(double B, double L, const TarrayColStra& colonna, double anni, double kw,
                            const std::array<double, 3>& pressioni, TCedimentiPlinto& ris)
{
    ris = TCedimentiPlinto{};
    if (!(B > 0) || !(L > 0))
        return false;
    // The creep factor needs a time: none given is the immediate settlement.
    const double t = anni >= 0.1 ? anni : 0.1;
    std::array<double, 3> q{};
    for (std::size_t i = 0; i < 3; ++i)
        q[i] = std::isfinite(pressioni[i]) ? std::max(pressioni[i], 0.0) : 0.0;
    CalcolaCedimentiPlinto(B, L, colonna, ris, t, kw > 0 ? kw : 0.0, 0, q);
    return true;
}

namespace {

// The bearing capacity of a direct footing under allowable stresses, from
// its strata: the least ratio over the method's combinations of the limit
// load on unit factors, divided by the global factor of the older codes, to
// the acting N (D.M. 11/03/1988 §C.4.2). The record keeps it in the long-
// term term: acting, limit and allowable load, the ratio; a ratio short of
// the one the code asks fails it.
void PortanzaPlintoTensioniAmmissibili(const TDatiCalcoloPlinto& d, const vantor2::TTipologiaPlinti& tipo,
                                       const TarrayColStra& colonna, TCalcoloPlintoRun& out)
{
    const auto& v = checkdata::PreferenzeVerifiche().Varie;
    if (!static_cast<bool>(v.Calc_Port_Da_Strat))
        return;  // a given allowable pressure: checked on the contact pressures
    TFlagPortanza fl;
    fl.rocciaOEurocodice = false;
    fl.ntc2018 = false;
    TDatiPortanzaPlinto base;
    base.daStratigrafia = true;
    base.metodo = v.Metodo_verifica_capacita_portante + 1;
    base.Bx = tipo.B;
    base.By = tipo.L;
    const TPortanzaPlintoTA p = VerificaPortanzaPlintoTA(fl, colonna, base, out.Ris.famiglie[FamSluA1], d.normativa);
    if (!p.eseguita)
        return;
    out.Portanza = p.dettaglio;
    out.Portanza.caricoAgente = p.N;
    out.Portanza.caricoLimite = p.caricoLimite;
    out.Portanza.caricoProgetto = p.caricoAmmissibile;
    out.CoeffSicPortanza = p.cs;
    if (p.codice != 0 && out.Portanza.risultato == 0)
        out.Portanza.risultato = Codice(TEsitoGeotecnico::PortanzaInsufficiente);
}

// The tie force of a tied plinth on the model's site: the design
// acceleration of the limit state the tie beams of the spans take (SLC under
// the 2018 code, SLV under the others) and its soil factor.
TSforzoCollegamentoPlinto SforzoCollegamentoPlintoModello(const TDatiCalcoloPlinto& d,
                                                          const nubrel::TStrutturaDatiGenerali& dg, double moltiplicatore)
{
    if (dg.Sito.ZonaSismica == 0)
        return {};
    const int sl = dg.Codici.Normativa == vantor::TNormativa::DM2018 ? 4 : 3;
    const auto& p = dg.Sito.Pericolosita[sl];
    const double ag = p.ag * moltiplicatore;
    double Ss = 1, Cc = 1;
    nubrel::CoefficientiSuolo(dg.Sito.CategoriaSuolo, ag, p.F0, p.TcStar, Ss, Cc);
    return SforzoCollegamentoPlinto(d, dg.Sito.CategoriaSuolo, dg.Sito.CategoriaTopografica, ag, Ss);
}

// The site's seismic data of the piles: the surface acceleration ag·Ss·St
// (g) of the ultimate (SLV) and of the damage (SLD) limit state for the
// kinematic moments, when the plinth preferences ask for them; the ultimate
// state's ag and S for the lateral capacity, whose passive resistance falls
// with the seismic angle (with ag left at 0 it was the static one, larger).
void DatiSismiciPaliPlintoModello(const nubrel::TStrutturaDatiGenerali& dg, double moltiplicatore,
                                  TDatiCalcoloPlinto& d)
{
    auto& dp = d.pali;
    dp.ConsideroAzCinematich = false;
    dp.amaxSlv = dp.amaxSld = 0;
    if (dg.Sito.ZonaSismica == 0)
        return;
    const double St = nubrel::CoefficienteTopografico(dg.Sito.CategoriaTopografica);
    auto amax = [&](int sl, double& ag, double& S) {
        const auto& p = dg.Sito.Pericolosita[sl];
        ag = p.ag * moltiplicatore;
        double Ss = 1, Cc = 1;
        nubrel::CoefficientiSuolo(dg.Sito.CategoriaSuolo, ag, p.F0, p.TcStar, Ss, Cc);
        S = Ss * St;
        return ag * S;
    };
    double ag = 0, S = 1;
    dp.amaxSld = amax(2, ag, S);
    dp.amaxSlv = amax(3, ag, S);
    dp.AgZona = ag;
    dp.CoeffSuolo = S;
    // The older codes have no hazard of the site: the zone's acceleration
    // and the category's soil factor.
    const bool perZone = d.normativa != vantor::TNormativa::Eurocodici && d.normativa != vantor::TNormativa::DM2008 &&
                         d.normativa != vantor::TNormativa::DM2018;
    if (perZone) {
        dp.AgZona = AgZonaSismicaPali(dg.Sito.ZonaSismica, d.metodo != 0) * moltiplicatore;
        dp.CoeffSuolo = CoeffSuoloPali(dg.Sito.CategoriaSuolo, d.metodo != 0);
    }
    dp.ConsideroAzCinematich = CampoPrefPlinti<uint8_t>(prefs::plinti::Slu_ComputaForzeCinematiche) != 0;
}

} // namespace

TClsFondazione ClsFondazione(const nubrel::TInputMovra& m, int nCls)
{
    TClsFondazione r;
    r.Cls = ClsValutazione(m, nCls);
    const auto& c = r.Cls;
    r.gammaC = c.GammaMc > 0 ? c.GammaMc : 1.5;
    r.alfaCC = c.AlfaCC > 0 ? c.AlfaCC : 0.85;
    r.fcd = c.fck > 0 ? r.alfaCC * c.fck / r.gammaC : 0;
    r.fcdFragile = r.fcd;
    r.gammaCFragile = r.gammaC;
    if (c.fck > 0 && MaterialeFragileEsistente(m, vantor2::TTipoMateriale::Cls, nCls)) {
        r.fcdFragile = FcdMeccanismoFragile(c);
        r.gammaCFragile = GammaCMeccanismoFragile(c);
    }
    r.fctdFragile = c.fctk005 > 0 ? c.fctk005 / r.gammaCFragile : 0;
    return r;
}

double ResistenzaClsTraveFondazione(const nubrel::TInputMovra& m, int tipologia)
{
    const auto& s = m.EditorTipologie.Tipologia(tipologia);
    return ClsFondazione(m, s.NumMateriale >= 1 ? s.NumMateriale : 1).fcdFragile;
}

TMaterialiPlinto MaterialiPlinto(const nubrel::TInputMovra& m, int nCls, int nAcc, const std::string& nome)
{
    TMaterialiPlinto r;
    const TClsFondazione cls = ClsFondazione(m, nCls);
    r.Cls = cls.Cls;
    r.Acc = AcciaioValutazione(m, nAcc);
    const auto& a = r.Acc;
    if (!(r.Cls.fck > 0) || !(a.fyk > 0))
        throw vantor::EMovra("Materiali del plinto \"" + nome + "\" senza resistenza");
    r.gammaC = cls.gammaC;
    r.alfaCC = cls.alfaCC;
    r.fcd = cls.fcd;
    r.fcdFragile = cls.fcdFragile;
    r.gammaCFragile = cls.gammaCFragile;
    r.fctdFragile = cls.fctdFragile;
    const double gs = a.GammaS > 0 ? a.GammaS : 1.15;
    r.fyd = a.fyk / gs;
    r.fydFragile = r.fyd;
    if (MaterialeFragileEsistente(m, vantor2::TTipoMateriale::AcciaioArmature, nAcc))
        r.fydFragile = ResistenzaMeccanismoFragile(a.fyk, gs, GammaSFragile);
    return r;
}

void ImpostaMaterialiPlinto(const TMaterialiPlinto& mat, TDatiCalcoloPlinto& d)
{
    d.fcd = mat.fcd;
    d.fyd = mat.fyd;
    d.fcdFragile = mat.fcdFragile;
    d.fydFragile = mat.fydFragile;
    d.gammaCFragile = mat.gammaCFragile;
    d.alfaCC = mat.alfaCC;
    d.fyk = mat.Acc.fyk;
    d.fctm = mat.Cls.fctm;
    d.Ecm = mat.Cls.Ec;
    d.taglio.fck = mat.Cls.fck;
    d.taglio.fctd = mat.fctdFragile;
    d.taglio.P1 = 0.18 / mat.gammaCFragile;
}

double ResistenzaSchiacciamentoPlinto(const TDatiCalcoloPlinto& d)
{
    return d.fcdFragile > 0 ? d.fcdFragile : d.fcd;
}

bool DatiDurabilitaFondazione(const nubrel::TStrutturaDatiGenerali& dg, double fck, TDatiDurabilita& dur)
{
    if (dg.Materiali.Durabilita == 0)
        return false;
    const int32_t cmin = checkdata::CopriferroMinimoDurabilita(dg.Codici.Normativa, dg.Materiali.ClasseEsposizione,
                                                               false, checkdata::ClasseResistenzaDurabilita(fck));
    if (cmin <= 0)
        return false;
    dur = TDatiDurabilita{};
    dur.CminDur = static_cast<uint8_t>(std::min(cmin, 255));
    dur.DeltaCdev = 10;
    return true;
}

double CopriferroDurabilitaFondazione(const TDatiDurabilita& dur, int diamBarra)
{
    const auto fi = static_cast<uint8_t>(std::clamp(diamBarra, 0, 255));
    return CalcolaDistanzaBarreDalBordo(0, 0, 0, 0, 0, fi, dur, 0, false) / 10.0;
}

int DiametroMinimoCorpoPlinto()
{
    const int d = CampoPrefPlinti<uint8_t>(prefs::plinti::DiamMinArm);
    return d > 0 ? d : 12;
}

int DiametroMinimoPali()
{
    const int d = CampoPrefPlinti<uint8_t>(prefs::plinti::Palo_DiamMin);
    return d > 0 ? d : 16;
}

int DiametroMinimoBicchiere()
{
    const int d = CampoPrefPlinti<uint8_t>(prefs::plinti::DiamMinArmBic);
    return d > 0 ? d : 8;
}

TCopriferriPlinto CopriferriPlinto(const nubrel::TInputMovra& m, int nCls, double fck)
{
    TCopriferriPlinto c;
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    if (dg.Materiali.CopriferriDaDurabilita != 0) {
        if (MaterialeFragileEsistente(m, vantor2::TTipoMateriale::Cls, nCls))
            c.Origine = TOrigineCopriferriPlinto::ClsEsistente;
        else if (DatiDurabilitaFondazione(dg, fck, c.Durabilita))
            c.Origine = TOrigineCopriferriPlinto::Durabilita;
        else
            c.Origine = TOrigineCopriferriPlinto::DurabilitaNonDisponibile;
    }
    const bool dur = c.Origine == TOrigineCopriferriPlinto::Durabilita;
    c.Corpo = dur ? CopriferroDurabilitaFondazione(c.Durabilita, DiametroMinimoCorpoPlinto()) : dg.Materiali.Copriferri[9];
    c.Pali = dur ? CopriferroDurabilitaFondazione(c.Durabilita, DiametroMinimoPali()) : dg.Materiali.Copriferri[10];
    const double bic = dg.Materiali.Copriferri[8];
    if (!(bic > 0) || !std::isfinite(bic)) {
        c.Bicchiere = c.Corpo;
        c.OrigineBicchiere = TOrigineCopriferroBicchiere::ComeCorpo;
    } else if (const double durBic = dur ? CopriferroDurabilitaFondazione(c.Durabilita, DiametroMinimoBicchiere()) : 0;
               durBic > bic) {
        c.Bicchiere = durBic;
        c.OrigineBicchiere = TOrigineCopriferroBicchiere::Durabilita;
    } else {
        c.Bicchiere = bic;
    }
    return c;
}

TCalcoloPlintoRun CalcolaPlintoModello(const std::vector<uint8_t>& rec, TRisorseVerifica& r)
{
    // Under the allowable-stress method the run's envelope is the one of
    // that method's combinations (unfactored actions). At a step of the PGA
    // search the base kind is the step's limit state (SLV 0, SLD 1, SLC 8),
    // checked at the ultimate state as SLV is.
    const bool ta = r.InviluppoBase == 5;
    if (rec.size() != checkdata::plinto::Dimensione)
        throw vantor::EMovra("Record del plinto di dimensione errata");
    const auto& m = r.Modello;
    if (rec[0] != 0)
        throw vantor::EMovra("Verifica dei plinti sotto travi o solette non ancora disponibile");
    const int numTipo = PlintoCampo<int32_t>(rec, 11);
    if (numTipo < 1 || numTipo > m.EditorTipologiePlinti.numTipi())
        throw vantor::EMovra("Tipologia del plinto non definita (numero " + std::to_string(numTipo) + ")");
    const auto& tipo = m.EditorTipologiePlinti.getTipo(numTipo);
    if (tipo.Tipo > 1)
        throw vantor::EMovra("Tipologia di fondazione del plinto \"" + tipo.Nome + "\" non prevista");
    if (!(tipo.B > 0) || !(tipo.L > 0) || !(tipo.H > 0))
        throw vantor::EMovra("Plinto \"" + tipo.Nome + "\" con dimensioni nulle: verifica non eseguita");
    const bool suPali = tipo.Tipo == 1;

    TCalcoloPlintoRun out;
    TDatiCalcoloPlinto& d = out.Dati;
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    d.normativa = dg.Codici.Normativa;
    d.metodo = ta ? 1 : 0;
    // A step of a seismic assessment asks the plinths' soil alone: the
    // body's design is checked by the assessment's own ultimate run, not at
    // each step of its search. The soil keeps the partial factors of the
    // plain run (NTC 2018 §7.11.1 and §7.11.5.3.1 Tab. 7.11.II, NTC 2008
    // §7.11.1 with §6.4.2.1 Tab. 6.4.I): a step checks the same resistance
    // at a larger action, never a larger resistance.
    d.SoloVerQlim_Pga = r.PassoPGA && !ta;
    d.geometria.tipo = 11;
    d.geometria.Bx = tipo.B;
    d.geometria.By = tipo.L;
    d.geometria.Hc = d.geometria.H = tipo.H;
    if (suPali)
        GeometriaPaliPlintoModello(tipo, d.geometria);
    // The solver already loads the node with the body of the plinth (in the
    // permanent condition, so with the combination's factor): the reaction
    // holds it, and adding it again would count it twice.
    d.geometria.pesoProprio = false;
    d.pilastroX = PlintoCampo<float>(rec, 51);
    d.pilastroY = PlintoCampo<float>(rec, 55);
    d.eccX = PlintoCampo<float>(rec, 35);
    d.eccY = PlintoCampo<float>(rec, 39);
    d.CollXvalido = rec[75] != 0;
    d.CollYvalido = rec[76] != 0;

    // Actions of the node per family.
    TInputReazioniNodo in;
    in.CodiceElemento = 11;
    in.Normativa = d.normativa;
    in.Nodo = PlintoCampo<int32_t>(rec, 7);
    in.Master = rec[6] != 0;
    in.InviluppoBase = ta;
    in.TipoBase = ta ? 5 : r.InviluppoBase;
    // The damage-limit reactions, with their concomitant moments and
    // shears, come with the damage-limit resistance asked for: without
    // them the damage-limit sets of a 2008 model had no rows (and every
    // one of its pressures read 0), and those of a 2018 model one moment a row.
    in.SwitchD = static_cast<bool>(checkdata::PreferenzeVerifiche().Sld.EseguiResistenza);
    // The plinth's axes: its sides B and L along them.
    in.Angolo1 = PlintoCampo<float>(rec, 31);
    // The solver loads the node with the plinth's body in the permanent
    // condition: the share of each row is known, so that the column's
    // eccentricity moves only the column's force.
    const int condizioneG = m.DatiGenModello.getPosAzione(1);
    const double pesoCorpo = m.EditorTipologiePlinti.getPesoCorpo(numTipo);
    // The rows of the families from the node's table, enveloped over all the
    // combinations of the base kind or (`base`) over some of them.
    auto righeFamiglie = [&](const TInputReazioniNodo& ing, const corlin::TDatiInviluppo* base,
                             std::array<std::vector<TAzioneColonna>, NumFamiglie>& famiglie) {
        TMatSollLoc r1, r2;
        TTabellaCarichiPlinto tab;
        CalcolaReazioniNodoCombinazioni(m, ing, r.Inviluppo(), r.Calcolo(), r1, r2, tab);
        for (int f = 0; f < NumFamiglie; ++f) {
            const int blocco = BloccoDellaFamiglia[f];
            const auto& b = tab.Blocchi[static_cast<std::size_t>(blocco)];
            auto& az = famiglie[static_cast<std::size_t>(f)];
            bool cercato = false;
            TPesoPlintoBlocco w;
            for (std::size_t k = 0; k < b.size(); ++k) {
                const auto& riga = b[k];
                if (riga[0] == 0 && riga[1] == 0 && riga[2] == 0 && riga[3] == 0 && riga[4] == 0)
                    continue;
                TAzioneColonna a{riga[0], riga[1], riga[2], riga[3], riga[4]};
                // The socket holds the column alone: its share is known too.
                if (k < 8 && (d.eccX != 0 || d.eccY != 0 || tipo.Bicchiere)) {
                    if (!cercato)
                        w = PesoPlintoNelBlocco(r.Inviluppo(), ing, blocco, condizioneG, pesoCorpo, base);
                    cercato = true;
                    a.PesoPlinto = k < 4 ? w.max : w.min;
                }
                az.push_back(a);
            }
        }
    };
    righeFamiglie(in, nullptr, d.famiglie);

    // Materials of the body.
    const int nCls = tipo.NumMatCls >= 1 ? tipo.NumMatCls : 1;
    const int nAcc = tipo.NumMatAcc >= 1 ? tipo.NumMatAcc : 1;
    const TMaterialiPlinto mat = MaterialiPlinto(m, nCls, nAcc, tipo.Nome);
    const auto& cls = mat.Cls;
    const auto& acc = mat.Acc;
    ImpostaMaterialiPlinto(mat, d);
    // Covers from the durability data when the general data ask for them,
    // for the body and the piles of a new plinth: an existing plinth's bars
    // lie where they were built, at the model's covers.
    const TCopriferriPlinto coperture = CopriferriPlinto(m, nCls, cls.fck);
    switch (coperture.Origine) {
    case TOrigineCopriferriPlinto::DatiGenerali: break;
    case TOrigineCopriferriPlinto::ClsEsistente:
        r.Avvisi.push_back("Plinto \"" + tipo.Nome + "\": calcestruzzo esistente, si usano i copriferri dei dati "
                           "generali e non quelli dei dati di durabilità");
        break;
    case TOrigineCopriferriPlinto::Durabilita:
        d.Dati_DurabPli = d.Dati_DurabPal = coperture.Durabilita;
        d.CalcDa_Durab = true;
        break;
    case TOrigineCopriferriPlinto::DurabilitaNonDisponibile:
        r.Avvisi.push_back("Plinto \"" + tipo.Nome + "\": copriferri dai dati di durabilità non disponibili "
                           "(classe di esposizione non attivata o normativa senza tabella dei copriferri): si "
                           "usano quelli dei dati generali");
        break;
    }
    {
        namespace pp = prefs::plinti;
        const int dMax = CampoPrefPlinti<uint8_t>(pp::DiamMaxArm);
        d.diamMinArm = DiametroMinimoCorpoPlinto();
        d.diamMaxArm = dMax >= d.diamMinArm ? dMax : std::max(d.diamMinArm, 26);
        // The hoops the sheet draws (the record keeps the same field).
        d.diamStaffoni = CampoPrefPlinti<uint8_t>(pp::DiamStaffe);
        const std::size_t blocchi[3] = {pp::Sle_Rara, pp::Sle_Freq, pp::Sle_Perm};
        for (int k = 0; k < 3; ++k) {
            d.tensioniSle[k] = CampoPrefPlinti<uint8_t>(blocchi[k] + pp::TensioniEse) != 0;
            d.fessureSle[k] = CampoPrefPlinti<uint8_t>(blocchi[k] + pp::Fessurazione) != 0;
            const float wk = CampoPrefPlinti<float>(blocchi[k] + pp::AmpiezzaMax);
            // A crack check asked without its limit takes the limit of
            // ordinary exposure and little sensitive bars (NTC 2018 tab.
            // 4.1.IV): 0.4 mm frequent, 0.3 mm quasi-permanent.
            d.wkLim[k] = wk > 0 ? wk : (k == 2 ? 0.3 : 0.4);
        }
        const int passo = CampoPrefPlinti<uint8_t>(pp::DistStaffeVert);
        d.passoMaxBarre = passo > 0 ? passo : 30;
        // "Progetto plinto in campo elastico" (NTC 2018 §7.2.5); an
        // assessment checks capacities at the ultimate state.
        d.progCampoElastico = CampoPrefPlinti<uint8_t>(pp::Prog_Camp_El) != 0 && !r.PassoPGA &&
                              !checkdata::ValutazionePGAModello(m);
    }
    // The cover of the body is the model's ("Copriferro Corpo Plinti"), or
    // the body's durability set's for the least bar of the preferences: the
    // report prints it, the sheet notes it and the effective depth of the
    // bending, shear and punching checks is measured from it.
    d.cop = coperture.Corpo;
    if (!(d.cop > 0) || !(d.cop < tipo.H / 2))
        throw vantor::EMovra("Plinto \"" + tipo.Nome + "\": copriferro del corpo dei plinti (" +
                             vantor::Format("%f", {d.cop}) + " cm) non valido per l'altezza di " +
                             vantor::Format("%f", {tipo.H}) + " cm, verifica non eseguita");
    // A model's cover below the exposure class's durability cover is told,
    // as for spans and columns, once per plinth (not at each step of an
    // assessment's search).
    if (!d.CalcDa_Durab && !r.PassoPGA)
        if (auto avviso = checkdata::AvvisoCopriferroModello(dg, d.cop, false, cls.fck); !avviso.empty())
            r.Avvisi.push_back("Corpo del plinto \"" + tipo.Nome + "\": " + avviso);
    d.Rck = cls.Rck;
    if (ta) {
        // D.M. 14/02/1992 and D.M. 09/01/1996: the body, the cap and the
        // socket against the allowable stresses of the concrete's Rck and
        // the bars' grade.
        const auto amm = checkdata::TensioniAmmissibiliCA(cls.Rck, acc.fyk);
        if (!(amm.sigmaCls > 0) || !(amm.sigmaAcc > 0))
            throw vantor::EMovra("Materiali del plinto \"" + tipo.Nome +
                                 "\" senza Rck: tensioni ammissibili non definite, verifica non eseguita");
        d.sigmaAmmCls = amm.sigmaCls;
        d.sigmaAmmFe = amm.sigmaAcc;
        d.Rbk = cls.Rck;
        d.taglio.tauC0 = amm.tauC0;
        d.taglio.tauC1 = amm.tauC1;
        d.taglio.sigmaSAmm = amm.sigmaAcc;
        // A given soil pressure is the allowable one: the largest contact
        // pressure of every combination stays below it.
        const auto& v = checkdata::PreferenzeVerifiche().Varie;
        if (!static_cast<bool>(v.Calc_Port_Da_Strat) && !suPali) {
            if (!(v.qlimd_Slv_lt_A1 > 0))
                throw vantor::EMovra("Plinto \"" + tipo.Nome +
                                     "\": pressione ammissibile del terreno non assegnata, verifica non eseguita");
            d.Tat = v.qlimd_Slv_lt_A1;
        }
    }
    d.Es = acc.Es > 0 ? acc.Es : 2.0e6;
    // Members without shear reinforcement (NTC 2018 §4.1.2.3.5.1, EC2
    // 6.2.2): CRd,c = 0.18 / γc (ImpostaMaterialiPlinto), k1 = 0.15, vmin =
    // 0.035 k^1.5 fck^0.5 (N/mm²), ν = 0.5 for the crushing of the struts.
    {
        // The lower layer's depth at the least bar: the larger depth, the
        // smaller size factor, on the safe side for both directions.
        const double dUtile = std::max(AltezzaUtilePlinto(d, tipo.H, false), 1.0);
        const double k = std::min(1 + std::sqrt(200 / (10 * dUtile)), 2.0);
        d.taglio.P2 = 0.035 * std::pow(k, 1.5) * std::sqrt(0.0980665 * cls.fck);
        d.taglio.P3 = 0.15;
        d.taglio.P5 = 1;
        d.taglio.P6 = 0.5;
    }
    if (!ta)
        d.Tat = 1e10;   // the soil is checked below, with its design capacity
    const double Ecls = cls.Ec;

    // Strata under the plinth: its column, else the default one.
    const auto& strati = *m.ColonneStratigrafiche;
    int col = PlintoCampo<int32_t>(rec, 43);
    if (col < 1 || col > strati.numColonne())
        col = checkdata::PreferenzeVerifiche().Plinti.StratiNs();
    if (col < 1 || col > strati.numColonne())
        throw vantor::EMovra("Plinto senza stratigrafia assegnata: verifica di capacità portante non effettuata");
    // Damage-limit checks of the body and of the piles, when the preferences
    // ask for them (their combinations exist under the 2008 and 2018 codes).
    d.EseguiSld = static_cast<bool>(checkdata::PreferenzeVerifiche().Sld.EseguiResistenza) &&
                  (d.normativa == vantor::TNormativa::DM2008 || d.normativa == vantor::TNormativa::DM2018);
    if (tipo.Bicchiere) {
        DatiBicchierePlintoModello(tipo, mat.fctdFragile, acc, coperture.Bicchiere, d);
        // The engineer's socket cover below the class's, told as the body's.
        if (coperture.OrigineBicchiere == TOrigineCopriferroBicchiere::DatiGenerali && !d.CalcDa_Durab && !r.PassoPGA)
            if (auto avviso = checkdata::AvvisoCopriferroModello(dg, coperture.Bicchiere, false, cls.fck);
                !avviso.empty())
                r.Avvisi.push_back("Bicchiere del plinto \"" + tipo.Nome + "\": " + avviso);
        d.datiBicchiere.sigmaAmmFe = d.sigmaAmmFe;
    }
    // The ultimate rows split by the kind of combination under the Italian
    // codes (NTC 2018 §7.11.1 and §7.11.5.3.1 Tab. 7.11.II, NTC 2008
    // §7.11.5.3.1 Tab. 7.11.II): the seismic rows with unit factors on the
    // actions (set A1, whose seismic rows are those of A2), M1 on the soil
    // and the seismic γR, whatever approach the static rows take; the piles
    // of a cap likewise on approach 2 with R3 (§7.11.5.3.2 of both). Not the
    // damage-limit families, nor a step of the assessment at the damage
    // limit, which keep the approach of the preferences.
    const bool italiana = d.normativa == vantor::TNormativa::DM2008 || d.normativa == vantor::TNormativa::DM2018;
    const bool solo2Plinto = checkdata::SoloApproccio2Fondazioni(checkdata::PreferenzeVerifiche(), d.normativa);
    if (italiana && !ta && r.InviluppoBase != corlin::TV_SLD) {
        const corlin::TTipoVerifica tipoBase = static_cast<corlin::TTipoVerifica>(in.TipoBase);
        int nSismiche = 0, nStatiche = 0;
        // A step of an assessment on a seismic site checks the seismic
        // combination of its limit state, its action scaled by the step's
        // multiplier (at 0 no seismic term is left, yet the combination is
        // the seismic one).
        if (r.PassoPGA && dg.Sito.ZonaSismica != 0)
            nSismiche = 1;
        else
            for (int j = 1; j <= r.Inviluppo().getDatiInviluppi(tipoBase); ++j)
                ++(r.Inviluppo().CombSismica(tipoBase, j) ? nSismiche : nStatiche);
        // Approach 2 takes for the static combinations the factors of the
        // seismic ones (A1+M1+R3: 2.3 on bearing, 1.1 on sliding, the values of
        // Tab. 7.11.II): the rows stay enveloped over all the combinations,
        // which pairs the forces of different combinations on the safe side.
        if (solo2Plinto && nStatiche > 0)
            nSismiche = 0;
        d.SluSoloSismiche = nSismiche > 0 && nStatiche == 0;
        d.SluDivise = nSismiche > 0 && nStatiche > 0;
        if (d.SluDivise)
            for (const bool sismiche : {false, true}) {
                TInputReazioniNodo ing = in;
                ing.CombinazioniBase = sismiche ? TCombinazioniBase::Sismiche : TCombinazioniBase::NonSismiche;
                const auto def = DefinizioneCombinazioniBase(r.Inviluppo(), tipoBase, sismiche);
                std::array<std::vector<TAzioneColonna>, NumFamiglie> f;
                righeFamiglie(ing, &def, f);
                if (sismiche) {
                    d.SluSismiche = std::move(f[FamSluA1]);
                } else {
                    d.SluStaticheA1 = std::move(f[FamSluA1]);
                    d.SluStaticheA2 = std::move(f[FamSluA2]);
                }
            }
    }

    if (suPali) {
        DatiPaliPlintoModello(m, tipo, strati.getColonna(col), d, Ecls, d.fyd, acc.Es, coperture.Pali);
        if (!d.CalcDa_Durab && !r.PassoPGA && tipo.CategoriaPalo == vantor2::TTipologiaPlinti::PaloTrivellato)
            if (auto avviso = checkdata::AvvisoCopriferroModello(dg, d.pali.cop, false, cls.fck); !avviso.empty())
                r.Avvisi.push_back("Pali del plinto \"" + tipo.Nome + "\": " + avviso);
        DatiSismiciPaliPlintoModello(dg, r.MoltiplicatoreSismico, d);
        if (tipo.CategoriaPalo == vantor2::TTipologiaPlinti::Micropalo) {
            DatiMicropaliPlintoModello(m, tipo, strati.getColonna(col), cls, d);
            if (ta) {
                auto& mp = d.pali.micropalo;
                mp.sigmaAmmCls = d.sigmaAmmCls;
                mp.sigmaAmmAcc = checkdata::TensioneAmmissibileAcciaioCarpenteria(mp.tubo.fyk);
            }
        }
        else if (tipo.CategoriaPalo == vantor2::TTipologiaPlinti::PaloResina)
            DatiResinaPlintoModello(tipo, d);
        const auto& v = checkdata::PreferenzeVerifiche().Varie;
        if (static_cast<bool>(v.Esegui_Verifica_cedimenti)) {
            d.pali.VerifCedim = true;
            CostruisciColonnaStratiPlinto(strati.getColonna(col), d.pali.colonna);
            d.pali.colonna.ProfPFond = static_cast<float>(d.pali.colonna.PosPianoPosa + tipo.H);
            d.pali.anniCedimenti = v.AnniCedimenti;
            d.pali.Kwv = dg.Materiali.WinklerTrasl;
        }
        out.Ris = CalcoloPlinto(d);
        out.Collegamento = SforzoCollegamentoPlintoModello(d, dg, r.MoltiplicatoreSismico);
        return out;
    }
    // The bearing capacity under the damage-limit combinations, which the
    // 2018 code asks of the foundations (§7.11.5.3.1) and the preferences
    // keep.
    d.eseguiQlimVSLD = d.normativa == vantor::TNormativa::DM2018 &&
                      static_cast<bool>(checkdata::PreferenzeVerifiche().Varie.Esegui_Verifica_capacita_portante_Sld);
    TarrayColStra colonna;
    CostruisciColonnaStratiPlinto(strati.getColonna(col), colonna);
    colonna.ProfPFond = static_cast<float>(colonna.PosPianoPosa + tipo.H);
    {
        // A column the soil routines cannot read (no layers, a layer without
        // thickness) stops the plinth with its reason rather than give a
        // capacity of nothing.
        std::string motivo;
        if (ControllaColonnaStrati(colonna, motivo) != 0)
            throw vantor::EMovra("Plinto \"" + tipo.Nome + "\": " + motivo +
                                 " Verifica di capacità portante non effettuata");
    }
    double pesoSat = 0, cu = 0, c = 0, fi = 0;
    ParametriStratoPianoPosa(colonna, pesoSat, cu, c, fi);
    d.fi = fi;
    d.c = c;
    d.cu = cu;
    // Sliding takes the resistance factors of the model's factor groups
    // (NTC 2018 Tab. 6.4.I and Tab. 7.11.II: γR = 1.1 on R3, static and
    // seismic alike).
    vantor::TDatiDAN dan;
    checkdata::ImpostaDatiPortanzaDefault(m, 4, dan);
    d.fattori = FattoriScorrimentoPlinto(
        dan.Gruppi, d.normativa, checkdata::SoloApproccio2Fondazioni(checkdata::PreferenzeVerifiche(), d.normativa));
    out.Ris = CalcoloPlinto(d);
    out.Collegamento = SforzoCollegamentoPlintoModello(d, dg, r.MoltiplicatoreSismico);
    // The footing's concrete under its largest ultimate contact pressure, as
    // for the foundation beams.
    if (!d.SoloVerQlim_Pga)
        out.Schiacciamento = SchiacciamentoPlintoDiretto(out.Ris, ResistenzaSchiacciamentoPlinto(d), d.normativa);

    // Settlements under the largest soil pressure of each service family,
    // on the soil column as it is (no partial factors).
    if (static_cast<bool>(checkdata::PreferenzeVerifiche().Varie.Esegui_Verifica_cedimenti)) {
        const auto& f = out.Ris.famiglie;
        // Under allowable stresses the method's own combinations are the
        // service ones: their largest pressure takes the first set.
        const std::array<double, 3> pressioni = ta ? std::array<double, 3>{f[FamSluA1].pMax, 0.0, 0.0}
                                                   : std::array<double, 3>{f[FamSleR].pMax, f[FamSleF].pMax,
                                                                           f[FamSleQp].pMax};
        out.CedimentiEseguiti = CedimentiPlintoDiretto(
            tipo.B, tipo.L, colonna, checkdata::PreferenzeVerifiche().Varie.AnniCedimenti,
            dg.Materiali.WinklerTrasl, pressioni, out.Cedimenti);
    }

    // Bearing capacity per combination of the ultimate families: N with its
    // eccentricities on the effective footprint and inclined by the
    // horizontal resultant, A1+M1 (and A2+M2 when the code asks for both),
    // drained (long term) and, when asked and the soil at the base has an
    // undrained cohesion, undrained (short term).
    const auto& v = checkdata::PreferenzeVerifiche().Varie;
    const bool solo2 = checkdata::SoloApproccio2Fondazioni(checkdata::PreferenzeVerifiche(), d.normativa);
    // The damage-limit check takes the same road with the damage-limit
    // families and their given bearing values (NTC 2018 §7.11.5.3.1).
    if (ta) {
        PortanzaPlintoTensioniAmmissibili(d, tipo, colonna, out);
        return out;
    }
    // One set of rows with the partial factors it is checked with:
    // `approccio` 4 (A1, M1) or 5 (A2, M2) of the static approach, or the
    // seismic rows (set A1, M1, the seismic γR). The damage-limit rows are
    // seismic rows too (`danno`): they keep the factors of their approach,
    // whose γR under NTC 2018 is the seismic one, and are named as the
    // other seismic rows are.
    struct TValutazionePortanza {
        const std::vector<TRisultanteBase>* righe;
        int approccio;
        bool sismica;
        bool danno = false;
    };
    auto portanza = [&](const std::vector<TValutazionePortanza>& valutazioni, int statoLimite,
                        TRisPortanzaPlinto& rLungo, double& csLungo, TRisPortanzaPlinto& rBreve, double& csBreve) {
    csLungo = 320000;
    csBreve = 320000;
    for (const bool lungo : {true, false}) {
        for (const auto& val : valutazioni) {
            const int approccio = val.approccio;
            if (!checkdata::VerificaPortanzaRichiesta(approccio, lungo, d.normativa, false, solo2,
                                                      static_cast<bool>(v.Esegui_Verifica_Port_Bt), 0))
                continue;
            TTabellaFattoriUtente fattoriM(58, 1.0f);
            for (std::size_t i = 0; i < 4; ++i) {
                fattoriM[i] = dan.Gruppi[0][i];
                fattoriM[29 + i] = dan.Gruppi[1][i];
            }
            TarrayColStra colM;
            ApplicaCoefficientiParzialiStrati(true, 0, approccio == 4 ? 1 : 2, colM, colonna, fattoriM);
            TTabellaFattoriR fattoriR(81, 1.0f);
            // As for the beams: R2 for A2+M2 under the Italian codes, R1 under
            // the Eurocodes (design approach 1, combination 2).
            fattoriR[0] = approccio == 5 && d.normativa != vantor::TNormativa::Eurocodici ? dan.Gruppi[3][0] : dan.Gruppi[2][0];
            fattoriR[27] = dan.Gruppi[3][0];
            fattoriR[54] = dan.Gruppi[4][0];
            TFlagPortanza fl;
            fl.FondazioneMista2018 = static_cast<bool>(v.Fondazioni_miste_6_4_3_3);
            fl.ntc2018 = d.normativa == vantor::TNormativa::DM2018;
            fl.rocciaOEurocodice = d.normativa == vantor::TNormativa::Eurocodici;
            fl.soloApproccio2 = solo2 && italiana;
            fl.sismica = val.sismica;
            const TInsiemeFattoriGeo insieme = !italiana          ? TInsiemeFattoriGeo::NonRegistrato
                                               : val.sismica        ? TInsiemeFattoriGeo::SismicoA1M1
                                               : approccio == 5     ? TInsiemeFattoriGeo::A2M2R2
                                               : val.danno          ? TInsiemeFattoriGeo::SismicoA1M1
                                               : fl.soloApproccio2  ? TInsiemeFattoriGeo::A1M1R3
                                                                    : TInsiemeFattoriGeo::A1M1R1;
            const auto& righe = *val.righe;
            for (std::size_t i = 1; i < righe.size(); ++i) {
                const auto& b = righe[i];
                if (!(b.N > 0))
                    continue;
                TDatiPortanzaPlinto dp;
                dp.daStratigrafia = static_cast<bool>(v.Calc_Port_Da_Strat);
                dp.qUtente = checkdata::LimitePressioneTerreno(checkdata::PreferenzeVerifiche(), statoLimite, approccio,
                                                              lungo);
                dp.metodo = v.Metodo_verifica_capacita_portante + 1;
                dp.drenata = lungo;
                dp.tipoAnalisi = lungo ? 1 : 2;
                dp.Bx = tipo.B;
                dp.By = tipo.L;
                dp.ex = b.ex;
                dp.ey = b.ey;
                dp.N = b.N;
                InclinazioneCaricoPlinto(b.N, b.Tx, b.Ty, dp);
                TEff_Inerziale_Cinem_In sismici;
                // The in-situ methods divide their pressure by the same γR as
                // the formula sets (it was left at 1).
                const double gammaR = GammaRPortanza(fl, sismici, fattoriR, 0, true);
                dp.gammaInSito = gammaR;
                // A given design pressure was made for the static set A1 of
                // the approach: a seismic row takes its characteristic
                // resistance over the seismic γR.
                const double qAssegnata = dp.qUtente;
                double gammaRStatico = 0;
                if (!dp.daStratigrafia && val.sismica) {
                    TFlagPortanza statico = fl;
                    statico.sismica = false;
                    gammaRStatico = GammaRPortanza(statico, sismici, fattoriR, 0, true);
                    dp.qUtente = PressioneAssegnataRigaSismica(qAssegnata, gammaRStatico, gammaR);
                }
                TRisPortanzaPlinto rp;
                CalcolaPortanzaPlinto(fl, sismici, &colM, dp, fattoriR, 0, true, rp);
                // Soil at the base without undrained cohesion: no short term.
                if (!lungo && rp.risultato == Codice(TEsitoGeotecnico::BreveTermineNonNecessaria))
                    continue;
                // What the row was checked with, for the report and the
                // result window; a given design pressure has no γR of ours.
                rp.dettaglio.DatiOut_EffettiCin.InsiemeFattori = static_cast<uint8_t>(insieme);
                auto& fattori = rp.dettaglio.DatiOut_EffettiCin;
                fattori.GammaR = dp.daStratigrafia || gammaRStatico > 0 ? static_cast<float>(gammaR) : 0.0f;
                if (gammaRStatico > 0) {
                    fattori.PressioneAssegnata = static_cast<float>(qAssegnata);
                    fattori.GammaRPressioneAssegnata = static_cast<float>(gammaRStatico);
                }
                double& cs = lungo ? csLungo : csBreve;
                if (rp.cs < cs || std::isnan(rp.cs) || (rp.risultato != 0 && cs >= 320000)) {
                    cs = rp.cs;
                    (lungo ? rLungo : rBreve) = rp;
                }
            }
        }
    }
    };
    // The ultimate rows split by the kind of combination under the Italian
    // codes (NTC 2018 §7.11.1 and §7.11.5.3.1 Tab. 7.11.II, NTC 2008
    // §7.11.5.3.1 Tab. 7.11.II): the seismic rows with unit factors on the
    // actions (set A1, whose seismic rows are those of A2), M1 on the soil
    // and the seismic γR, whatever approach the static rows take. Not the
    // damage-limit families, nor a step of the assessment at the damage
    // limit, which keep the approach of the preferences.
    {
        const auto& fam = out.Ris.famiglie;
        auto fatte = [&](int famiglia) {
            return fam[static_cast<std::size_t>(famiglia)].eseguita ? fam[static_cast<std::size_t>(famiglia)].base
                                                                     : std::vector<TRisultanteBase>{};
        };
        const auto& g = out.Ris.geometria;
        if (d.SluDivise) {
            out.RigheStatiche = {fam[FamSluA1].eseguita ? RisultantiBasePlinto(d, g, d.SluStaticheA1)
                                                        : std::vector<TRisultanteBase>{},
                                 fam[FamSluA2].eseguita ? RisultantiBasePlinto(d, g, d.SluStaticheA2)
                                                        : std::vector<TRisultanteBase>{}};
            out.RigheSismiche = {fam[FamSluA1].eseguita ? RisultantiBasePlinto(d, g, d.SluSismiche)
                                                        : std::vector<TRisultanteBase>{},
                                 {}};
        } else if (d.SluSoloSismiche) {
            out.RigheSismiche = {fatte(FamSluA1), {}};
        } else {
            out.RigheStatiche = {fatte(FamSluA1), fatte(FamSluA2)};
        }
    }
    std::vector<TValutazionePortanza> ultime = {{&out.RigheStatiche.A1, 4, false}, {&out.RigheStatiche.A2, 5, false}};
    if (italiana)
        ultime.push_back({&out.RigheSismiche.A1, 4, true});
    // At a step of the PGA search the main families hold the step's limit
    // state (SLV 0, SLC 8, SLD 1): a given bearing value is that state's.
    const int statoPrincipale = r.PassoPGA ? r.InviluppoBase : 0;
    portanza(ultime, statoPrincipale, out.Portanza, out.CoeffSicPortanza, out.PortanzaBreve,
             out.CoeffSicPortanzaBreve);
    if (d.eseguiQlimVSLD) {
        const auto sldA1 = out.Ris.famiglie[FamSldA1].eseguita ? out.Ris.famiglie[FamSldA1].base
                                                               : std::vector<TRisultanteBase>{};
        const auto sldA2 = out.Ris.famiglie[FamSldA2].eseguita ? out.Ris.famiglie[FamSldA2].base
                                                               : std::vector<TRisultanteBase>{};
        portanza({{&sldA1, 4, false, true}, {&sldA2, 5, false, true}}, 1, out.PortanzaSld, out.CoeffSicPortanzaSld,
                 out.PortanzaSldBreve, out.CoeffSicPortanzaSldBreve);
    }
    // The residual settlement under the damage-limit pressures of set A1, on
    // the design capacity of the governing drained combination.
    // Without the model's subgrade modulus the hyperbolic law has no
    // stiffness: the check cannot be made (rather than failed for it).
    const bool sld = dg.Sito.ZonaSismica != 0 && static_cast<bool>(v.Esegui_Verifica_cedimenti) &&
                     static_cast<bool>(v.Cedimenti_SLD) && dg.Materiali.WinklerTrasl > 0;
    // The limit pressure of the law is the capacity of set A1 on M1: the
    // governing design capacity with its γR 2.3 taken back out when it came
    // from approach 2 or from a seismic row (which the record names).
    const auto insiemeLt = static_cast<TInsiemeFattoriGeo>(out.Portanza.dettaglio.DatiOut_EffettiCin.InsiemeFattori);
    const bool gammaR23 = italiana && (insiemeLt == TInsiemeFattoriGeo::A1M1R3 || insiemeLt == TInsiemeFattoriGeo::SismicoA1M1);
    if (sld && out.Ris.completato && out.Ris.famiglie[FamSldA1].eseguita && out.CoeffSicPortanza < 320000)
        out.SpostamentoSld = SpostamentoSldPlinto(out.Ris.famiglie[FamSldA1].pMax, out.Portanza.qd, gammaR23,
                                                  dg.Materiali.WinklerTrasl, v.CedimLimSLD);
    return out;
}

TSpostamentoSldPlinto SpostamentoSldPlinto(double sigmaSld, double qd, bool soloApproccio2, double k,
                                           double ammesso)
{
    TSpostamentoSldPlinto e;
    e.Eseguito = true;
    e.Ammesso = ammesso;
    e.Sigma = std::isfinite(sigmaSld) ? std::max(sigmaSld, 0.0) : 0.0;
    e.SigmaLim = soloApproccio2 ? 2.3 * qd : qd;
    VerificaSpostamentoResiduoSLD(e.uTot, e.uRes, e.CoeffSic, e.Codice, ammesso, k, e.SigmaLim, e.Sigma);
    return e;
}

namespace {

// The two bearing terms of a direct footing in the result record: the
// governing combination's acting, limit and design loads, the safety factor,
// run and passed flags and the code (CodicePortanzaPlintoDiretto).
void ScriviPortanzaPlintoDiretto(uint8_t* blocco, const TCalcoloPlintoRun& run)
{
    uint8_t* R = blocco + ris_plinto::Inizio;
    auto termine = [&](std::size_t off, const TRisPortanzaPlinto& p, double cs, uint8_t codice) {
        if (!(cs < 320000))
            return;
        const bool ok = p.risultato == 0 && cs >= 1;
        const float v[4] = {static_cast<float>(p.caricoAgente), static_cast<float>(p.caricoLimite),
                            static_cast<float>(p.caricoProgetto), static_cast<float>(cs)};
        std::memcpy(R + off, v, sizeof v);
        R[off + 16] = 1;
        R[off + 17] = ok;
        R[off + 18] = CodicePortanzaPlintoDiretto(p.risultato, cs, codice);
        // The factors of the governing combination follow the head, as the
        // report's bearing tables read them.
        const auto img = vantor2::ImmagineDi(p.dettaglio);
        std::memcpy(R + off + 19, img.data(), TRisPortanzaCompatta::Dimensione);
    };
    termine(ris_plinto::QlimBt, run.PortanzaBreve, run.CoeffSicPortanzaBreve, 137);
    termine(ris_plinto::QlimLt, run.Portanza, run.CoeffSicPortanza, 138);
    termine(ris_plinto::QlimSldBt, run.PortanzaSldBreve, run.CoeffSicPortanzaSldBreve, 169);
    termine(ris_plinto::QlimSldLt, run.PortanzaSld, run.CoeffSicPortanzaSld, 170);
}
static_assert(ris_plinto::QlimLt - ris_plinto::QlimBt == 19 + TRisPortanzaCompatta::Dimensione,
              "a bearing term is its head and its factors");

} // namespace

namespace {

template <class T>
void ScriviCampoPlintoAgg(uint8_t* R, std::size_t off, T v)
{
    std::memcpy(R + off, &v, sizeof v);
}
template <class T>
T LeggiCampoPlintoAgg(const uint8_t* R, std::size_t off)
{
    T v;
    std::memcpy(&v, R + off, sizeof v);
    return v;
}
float FattorePlintoAgg(double cs) { return static_cast<float>(std::isfinite(cs) ? std::min(cs, 1.0e4) : 1.0e4); }

void ScriviTuboMicropaloAgg(uint8_t* R, std::size_t off, const TVerificaTuboMicropalo& v)
{
    namespace M = ris_plinto::palo::microp;
    auto fl = [&](std::size_t k, double x) { ScriviCampoPlintoAgg<float>(R, off + k, static_cast<float>(x)); };
    R[off + M::R_Eseguita] = v.eseguita;
    fl(M::R_Spes_Cam, v.t);
    fl(M::R_Area, v.A);
    fl(M::R_Nsd, v.Nsd);
    fl(M::R_Msd, v.Msd);
    fl(M::R_NRd, v.NRd);
    fl(M::R_MRd, v.MRd);
    fl(M::R_CoeffSicPreFle, FattorePlintoAgg(v.CoeffSicPreFle));
    fl(M::R_Vsd, v.Vsd);
    fl(M::R_VRd, v.VRd);
    fl(M::R_CoeffSicTaglio, FattorePlintoAgg(v.CoeffSicTaglio));
    fl(M::R_Ncr, v.instabilita.Ncr);
    fl(M::R_NbRd, v.instabilita.NbRd);
    fl(M::R_CoeffSicInstabilita, FattorePlintoAgg(v.CoeffSicInstabilita));
    fl(M::R_CoeffSicAssiale, FattorePlintoAgg(v.CoeffSicAssiale));
    R[off + M::R_CodicePreFle] = v.CodicePreFle;
    R[off + M::R_CodiceTaglio] = v.CodiceTaglio;
    R[off + M::R_CodiceInstabilita] = v.CodiceInstabilita;
    R[off + M::R_CodiceCamicia] = v.CodiceCamicia;
}

} // namespace

void ScriviRisultatiPlintoAggiunti(uint8_t* blocco, const TCalcoloPlintoRun& run)
{
    namespace O = ris_plinto;
    namespace P = ris_plinto::palo;
    namespace M = ris_plinto::palo::microp;
    uint8_t* R = blocco + O::Inizio;
    const auto& d = run.Dati;
    const auto& ris = run.Ris;
    auto fl = [&](std::size_t off, double v) { ScriviCampoPlintoAgg<float>(R, off, static_cast<float>(v)); };
    auto in = [&](std::size_t off, double v) {
        ScriviCampoPlintoAgg<int32_t>(R, off, static_cast<int32_t>(std::lround(v)));
    };
    const auto& p = ris.pali;
    // A direct footing under the damage-limit combinations.
    if (const auto& s = ris.sldDiretto; s.eseguita) {
        fl(O::Fcd_Sld, d.fcd);
        fl(O::Fyd_Sld, d.fyd);
        fl(O::MomsollX_SLD, s.MdX);
        fl(O::Mom_resX_SLD, s.MRdX);
        fl(O::Coeff_sicSezX_SLD, FattorePlintoAgg(s.csX));
        fl(O::MomsollY_SLD, s.MdY);
        fl(O::Mom_resY_SLD, s.MRdY);
        fl(O::Coeff_sicSezY_SLD, FattorePlintoAgg(s.csY));
        const bool x = s.csX <= s.csY;
        fl(O::Momsoll_Sld, x ? s.MdX : s.MdY);
        fl(O::Mom_res_Sld, x ? s.MRdX : s.MRdY);
        fl(O::Coeff_sicSez_Sld, FattorePlintoAgg(std::min(s.csX, s.csY)));
        R[O::JesitoSLUX_SLD] = s.csX >= 1;
        R[O::JesitoSLUY_SLD] = s.csY >= 1;
        fl(O::Vdx_SLD, s.VdX);
        fl(O::Vdy_SLD, s.VdY);
        fl(O::Vd_Sld, std::max(s.VdX, s.VdY));
        fl(O::TauX_VrdX_SLD, s.taglioX.VRd);
        fl(O::Tauy_Vrdy_SLD, s.taglioY.VRd);
        fl(O::CoeffSic_TaglioX_Sld, FattorePlintoAgg(s.taglioX.cs));
        fl(O::CoeffSic_TaglioY_SLD, FattorePlintoAgg(s.taglioY.cs));
        R[O::CodeErrorFlessione_Sld] = s.CodeErrorFlessione;
        R[O::CodeErrorTaglio_Sld] = s.CodeErrorTaglio;
    }
    // The damage-limit combinations of the body and of the piles.
    if (d.EseguiSld && p.eseguita && p.sld.eseguita) {
        const auto& s = p.sld;
        // The damage-limit bending of the cap and the shaft takes the
        // ultimate checks' (ductile) strengths.
        fl(O::Fcd_Sld, d.fcd);
        fl(O::Fyd_Sld, d.fyd);
        fl(O::Momsoll_Sld, s.MdCapo);
        fl(O::Mom_res_Sld, s.MRdCapo);
        fl(O::Coeff_sicSez_Sld, FattorePlintoAgg(s.CoeffSicCapo));
        R[O::JesitoSLUX_SLD] = s.CodeErrorFlessioneCapo == 0;
        R[O::CodeErrorFlessione_Sld] = s.CodeErrorFlessioneCapo;
        fl(O::KtMaxSld_A1, ris.famiglie[FamSldA1].caricoPaloMax);
        fl(O::KtMaxSld_A2, ris.famiglie[FamSldA2].caricoPaloMax);
        const auto& q = s.verticale.lungo;
        if (q.Eseguita) {
            fl(P::QlimVertSld, q.NmaxCalcolo);
            fl(P::QlimVertSld + 4, q.CapacitaPortanteBase);
            fl(P::QlimVertSld + 8, q.CapacitaPortanteLaterale);
            fl(P::QlimVertSld + 12, q.CaricoLimitePalo);
            fl(P::QlimVertSld + 16, FattorePlintoAgg(q.CoeffSicCaricoLimite));
            R[P::QlimVertSld + 20] = 1;
            R[P::QlimVertSld + 21] = s.CodError;
        }
        R[P::CodeErrorCaricoLimite_SLD] = s.CodError;
        const auto& v = s.VerNsd;
        if (v.eseguita) {
            fl(P::VerNsdSld, v.AreaCls);
            fl(P::VerNsdSld + 4, v.Nsd);
            fl(P::VerNsdSld + 8, v.Nrd);
            fl(P::VerNsdSld + 12, FattorePlintoAgg(v.CoeffSic));
            R[P::VerNsdSld + 16] = 1;
            R[P::VerNsdSld + 17] = v.esito;
            R[P::VerNsdSld + 18] = s.CodeErrorCaricoAssiale;
        }
        if (s.CoeffSicSLD < 1.0e4) {
            fl(P::Sez_SLD, s.Sez_SLD);
            fl(P::Nsd_Sld, s.NsdSLD);
            fl(P::MsdX_Sld, s.MsdXSLD);
            fl(P::MsdY_Sld, s.MsdYSLD);
            fl(P::Nrd_Sld, s.NrdSLD);
            fl(P::MrdX_Sld, s.MrdXSLD);
            fl(P::MrdY_Sld, s.MrdYSLD);
            fl(P::CoeffSic_Sld, FattorePlintoAgg(s.CoeffSicSLD));
        }
        R[P::CodeErrorPressoFlessione_SLD] = s.CodeErrorPressoFlessione;
        // The shaft's shear per section, on the sections of the ultimate rows.
        if (s.taglioEseguito) {
            const std::size_t n = std::min<std::size_t>(s.Tau_VrdSLD.size(), 200);
            for (std::size_t k = 0; k < n; ++k) {
                fl(P::VsdX_Sld + 4 * k, s.VsdXSLD[k]);
                fl(P::VsdY_Sld + 4 * k, s.VsdYSLD[k]);
                fl(P::Tau_Vrd_Sld + 4 * k, s.Tau_VrdSLD[k]);
                fl(P::CsTaglio_Sld + 4 * k, s.CsTaglioSLDm[k]);
            }
            R[P::CodeErrorTaglio_SLD] = s.CodeErrorTaglio_SLD;
        }
    }
    // The shaft under allowable stresses: its governing section's
    // stresses and factor in the ultimate rows, no resistances.
    if (const auto& t = p.sezione.tensioniAmmissibili; p.eseguita && p.sezione.eseguita && t.eseguita) {
        fl(P::Sez_SLU_TA, t.z);
        fl(P::Nsd, t.N);
        fl(P::MsdX, t.Mx);
        fl(P::MsdY, t.My);
        fl(P::Sigma_Cls, t.sigmaC);
        fl(P::Sigma_Fe, t.sigmaS);
        for (const std::size_t o : {P::Nrd_Slu, P::MrdX_Slu, P::MrdY_Slu})
            fl(o, 0);
        fl(P::CoeffSic_Slu, FattorePlintoAgg(t.cs));
    }
    // The lower stretch of a pile whose bars are not uniform: its length,
    // bars and pitch, its governing rows.
    if (const auto& t = p.sezione.inferiore; p.eseguita && p.sezione.eseguita && t.eseguito) {
        const auto& g = t.progetto;
        R[P::Arm_Long_Pali_Unif] = 0;
        ScriviCampoPlintoAgg<int32_t>(R, P::LunghPaloINF, t.lunghezza);
        const int nPerimetro = static_cast<int>(std::trunc(std::numbers::pi * d.pali.palo.D / 25)) + 1;
        ScriviCampoPlintoAgg<int32_t>(R, P::NumeroFerriLongINF, std::max(nPerimetro, g.nBarre));
        fl(P::PassoArmCerchINF, p.sezione.progetto.passo);
        if (t.governante >= 0) {
            const auto& s = g.sezioni[static_cast<std::size_t>(t.governante)];
            fl(P::Sez_SLU_TA_INF, s.z);
            fl(P::Nsd_SluINF, s.N);
            fl(P::MsdX_SluINF, s.Mx);
            fl(P::MsdY_SluINF, s.My);
            fl(P::Nrd_SluINF, s.NRd);
            fl(P::MrdX_SluINF, s.MRdx);
            fl(P::MrdY_SluINF, s.MRdy);
            fl(P::CoeffSic_SluINF, std::min(s.cs, 1.0e4));
        }
        // Under allowable stresses its rows hold its governing stresses, as
        // the upper stretch's, and no resistance.
        if (const auto& a = t.tensioniAmmissibili; a.eseguita) {
            fl(P::Sez_SLU_TA_INF, a.z);
            fl(P::Nsd_SluINF, a.N);
            fl(P::MsdX_SluINF, a.Mx);
            fl(P::MsdY_SluINF, a.My);
            fl(P::Sigma_ClsINF, a.sigmaC);
            fl(P::Sigma_FeINF, a.sigmaS);
            for (const std::size_t o : {P::Nrd_SluINF, P::MrdX_SluINF, P::MrdY_SluINF})
                fl(o, 0);
            fl(P::CoeffSic_SluINF, FattorePlintoAgg(a.cs));
        }
        for (std::size_t k = 0; k < 3; ++k) {
            const auto& e = g.esercizio[k];
            if (!e.eseguita)
                continue;
            fl(std::array{P::Nsd_SleRINF, P::Nsd_SleFINF, P::Nsd_SleQpINF}[k], e.N);
            fl(std::array{P::MsdX_SleRINF, P::MsdX_SleFINF, P::MsdX_SleQpINF}[k], e.Mx);
            fl(std::array{P::MsdY_SleRINF, P::MsdY_SleFINF, P::MsdY_SleQpINF}[k], e.My);
            fl(std::array{P::SigmaCls_SleRINF, P::SigmaCls_SleFINF, P::SigmaCls_SleQpINF}[k], e.sigmaC);
            fl(std::array{P::SigmaFe_SleRINF, P::SigmaFe_SleFINF, P::SigmaFe_SleQpINF}[k], e.sigmaS);
            fl(std::array{P::CoeffSicTens_SleRINF, P::CoeffSicTens_SleFINF, P::CoeffSicTens_SleQPINF}[k], e.cs);
            fl(std::array{P::SezSLER_INF, P::SezSLEF_INF, P::SezSLEqp_INF}[k], e.z);
        }
        if (const auto& s = p.sld; d.EseguiSld && s.eseguita) {
            fl(P::SezSLD_INF, s.Sez_SLDINF);
            fl(P::Nsd_SldINf, s.Nsd_SLDINF);
            fl(P::MsdX_SldINF, s.MsdX_SLDINF);
            fl(P::MsdY_SldINF, s.MsdY_SLDINF);
            fl(P::Nrd_SldINF, s.Nrd_SLDINF);
            fl(P::MrdX_SldINF, s.MrdX_SLDINF);
            fl(P::MrdY_SldINF, s.MrdY_SLDINF);
            fl(P::CoeffSic_SldINF, FattorePlintoAgg(s.CoeffSic_SLDINF));
        }
    }
    // The kinematic moments of the interfaces, apart from the actions.
    if (p.eseguita)
        ScriviCinematichePalo(blocco, p.cinematiche, p.cinematicheSld);
    // Micropiles.
    namespace D = P::dominio;
    std::memset(R + D::Tenuto, 0, D::Fine - D::Tenuto);
    std::memset(R + P::camicia::Tenuto, 0, P::camicia::Fine - P::camicia::Tenuto);
    // The kinematic push on the head per ultimate combination.
    {
        namespace K = P::testa_cinematica;
        std::memset(R + K::Stato, 0, K::Fine - K::Stato);
        if (p.eseguita && p.cinematicheTesta) {
            R[K::Stato] = p.cinematicheTestaFuoriCampo ? K::FuoriCampo : K::Calcolata;
            fl(K::Denominatore, p.denominatoreCinematico);
            const std::pair<std::size_t, const std::vector<double>*> serie[] = {
                {P::PhX, &p.PhX}, {P::PhY, &p.PhY}, {P::MomPhX, &p.MomPhX}, {P::MomPhY, &p.MomPhY}};
            for (const auto& [o, v] : serie) {
                std::memset(R + o, 0, 800);
                for (std::size_t k = 0; k < v->size() && k < 200; ++k)
                    fl(o + 4 * k, (*v)[k]);
            }
        }
    }
    if (p.eseguita && d.pali.micropali && p.micropalo.eseguita) {
        const auto& m = p.micropalo;
        R[M::Eseguita] = 1;
        fl(M::D_Cam, d.pali.micropalo.tubo.De);
        fl(M::Spes_MinCam, d.pali.micropalo.tubo.t);
        fl(M::Spes_MAxCam, d.pali.micropalo.tubo.tMax);
        fl(M::Rcd, m.capacita.Rcd);
        fl(M::Rtd, m.capacita.Rtd);
        fl(M::Qs, m.capacita.Qs);
        fl(M::Qb, m.capacita.Qb);
        fl(M::Nc, m.Nc);
        fl(M::Nt, m.Nt);
        fl(M::CoeffSicCapacita, FattorePlintoAgg(m.CoeffSicCapacita));
        ScriviTuboMicropaloAgg(R, M::RisultSLU, m.slu);
        for (std::size_t k = 0; k < 3; ++k) {
            const auto& e = m.sle[k];
            if (!e.eseguita)
                continue;
            const std::size_t o = M::RisultSLE[k];
            R[o + M::E_Eseguita] = 1;
            fl(o + M::E_Spes_Cam, e.t);
            fl(o + M::E_Nsd, e.N);
            fl(o + M::E_Msd, e.M);
            fl(o + M::E_SigmaCls, e.sigmaC);
            fl(o + M::E_SigmaAccMax, e.sigmaSMax);
            fl(o + M::E_SigmaAccMin, e.sigmaSMin);
            fl(o + M::SigmaLim_Cls, e.limiteCls);
            fl(o + M::SigmaLimAcc, e.limiteAcc);
            fl(o + M::E_CoeffSic, FattorePlintoAgg(e.CoeffSic));
            R[o + M::E_Codice] = e.codice;
            fl(o + M::E_Vsd, e.Vsd);
            fl(o + M::E_Tau, e.tau);
            fl(o + M::E_TauAmm, e.tauAmm);
            fl(o + M::E_CoeffSicTaglio, FattorePlintoAgg(e.CoeffSicTaglio));
        }
        if (m.sldEseguita) {
            ScriviTuboMicropaloAgg(R, M::RisultSLD, m.sld);
            R[P::CodeErrorPressoFlessione_SLD] = m.CodeErrorPressoFlessioneSld;
            R[P::CodeErrorTaglio_SLD] = m.CodeErrorTaglioSld;
        }
        // The tube's domain of each check, for the bending table.
        R[D::Tenuto] = 1;
        const auto dominio = [&](std::size_t o, const TDominio_Sez_Comp& d) {
            const double v[10] = {d.MA, d.NA, d.MB, d.NB, d.MC, d.NC, d.MD, d.ND, d.ME, d.NE};
            for (std::size_t k = 0; k < 10; ++k)
                fl(o + 4 * k, v[k]);
        };
        dominio(D::Slu, m.slu.Dominio_Sez_Comp);
        R[P::camicia::Tenuto] = 1;
        fl(P::camicia::LunghCamicia, m.LunghCamicia);
        if (m.sldEseguita)
            dominio(D::Sld, m.sld.Dominio_Sez_Comp);
    }
    // The bars of a direct footing and their service checks.
    for (const bool x : {true, false}) {
        const TArmaturaPlintoDiretto& A = x ? ris.armaturaX : ris.armaturaY;
        if (!A.eseguita)
            continue;
        in(x ? O::FiDirX : O::FiDirY, A.fi);
        in(x ? O::NDirX : O::NDirY, A.n);
        for (std::size_t k = 0; k < 3; ++k) {
            fl((x ? O::MmaxX_sleR : O::MmaxY_sleR) + 4 * k, A.M[k]);
            if (A.tensEseguita[k]) {
                fl((x ? O::SigmaMaxCls_sleRX : O::SigmaMaxCls_sleRY) + 4 * k, A.sigmaC[k]);
                fl((x ? O::SigmaMaxAcciaio_sleRX : O::SigmaMaxAcciaio_sleRY) + 4 * k, A.sigmaS[k]);
                fl((x ? O::CoeffSicStatoTens_sleRX : O::CoeffSicStatoTens_sleRY) + 4 * k,
                   FattorePlintoAgg(A.csTens[k]));
            }
            if (A.fessEseguita[k]) {
                ScriviCampoPlintoAgg<double>(R, (x ? O::wk_sleRX : O::wk_sleRY) + 8 * k, A.wk[k]);
                fl((x ? O::CoeffSicFess_sleRX : O::CoeffSicFess_sleRY) + 4 * k, FattorePlintoAgg(A.csFess[k]));
            }
            R[(x ? O::JEsitoStatoTens_Rare : O::JEsitoStatoTens_RareY) + k] = A.esitoTens[k];
            R[(x ? O::JEsitoFess_Rare : O::JEsitoFess_RareY) + k] = A.esitoFess[k];
        }
    }
    if (ris.armaturaX.eseguita || ris.armaturaY.eseguita)
        for (std::size_t k = 0; k < 3; ++k) {
            R[O::CodeErrorSleRStatoTens + 2 * k] = ris.CodeErrorSleTens[k];
            R[O::CodeErrorSleRFess + 2 * k] = ris.CodeErrorSleFess[k];
            if (d.fessureSle[k])
                fl(O::wklim_sleR + 4 * k, d.wkLim[k]);
        }
    // The socket.
    if (ris.bicchiereEseguito) {
        const auto& b = ris.datiBicchiere;
        const auto& k = ris.bicchiere;
        in(O::Bicchiere, 1);
        in(O::Tipoparete, b.tipoParete);
        in(O::S, b.S);
        fl(O::GiuntoB, b.giunto);
        fl(O::CopBic, b.copBic);
        in(O::Ax_R_Aus, b.Bx);
        in(O::Ay_Rp_Aus, b.By);
        in(O::Ht_Hb_Aus, b.Hb);
        in(O::DistMaxVerBic, b.distMaxVert);
        in(O::DiamMinArmBic, b.diamMin);
        in(O::DiamMaxArmBic, b.diamMax);
        in(O::DiamMaxArmBicVert, b.diamMaxVert);
        fl(O::NBic, b.N);
        fl(O::TBic, b.T);
        fl(O::MBic, b.M);
        for (std::size_t j = 0; j < 3; ++j) {
            fl(O::NBic + 4 * (j + 1), b.Nsle[j]);
            fl(O::TBic + 4 * (j + 1), b.Tsle[j]);
            fl(O::MBic + 4 * (j + 1), b.Msle[j]);
        }
        in(O::Ecc, k.Ecc);
        in(O::FiOri, k.FiOri);
        in(O::NOrizBic, k.NOrizBic);
        in(O::FiOriB, k.FiOriB);
        in(O::NOrizBicB, k.NOrizBicB);
        fl(O::AfOri, k.AfOri);
        fl(O::NsdOrB, k.NsdOrB);
        fl(O::NrdOrB, k.NrdOrB);
        fl(O::SigmaO_FeB, k.SigmaO_FeB);
        in(O::FiVerX, k.FiVerX);
        in(O::FiVerY, k.FiVerY);
        in(O::NVerBicX, k.NVerBicX);
        in(O::NVerBicY, k.NVerBicY);
        in(O::NverBic, k.NverBic);
        in(O::FiVerBicch, k.FiVerBicch);
        fl(O::AfVerX, k.AfVerX);
        fl(O::AfVerY, k.AfVerY);
        fl(O::NsdVerXB, k.NsdVerXB);
        fl(O::NsdVerYB, k.NsdVerYB);
        fl(O::NrdVerXB, k.NrdVerXB);
        fl(O::NrdVerYB, k.NrdVerYB);
        fl(O::CoeffSicB, FattorePlintoAgg(k.CoeffSicB));
        R[O::JEsitoB] = k.JEsitoB;
        for (std::size_t j = 0; j < 3; ++j) {
            fl(O::FHB + 4 * (j + 1), k.FHB[j]);
            fl(O::FVB + 4 * (j + 1), k.FVB[j]);
            fl(O::SigmasH + 4 * (j + 1), k.SigmasH[j]);
            fl(O::SigmasV + 4 * (j + 1), k.SigmasV[j]);
            fl(O::WH + 4 * (j + 1), k.WH[j]);
            fl(O::WV + 4 * (j + 1), k.WV[j]);
            R[O::JesitoBTensioniR + j] = k.JesitoTens[j];
            R[O::JesitoBFessR + j] = k.JesitoFess[j];
            fl(O::CoeffSicBTensR + 4 * j, FattorePlintoAgg(k.CoeffSicBTens[j]));
            fl(O::CoeffSicBFessR + 4 * j, FattorePlintoAgg(k.CoeffSicBFess[j]));
            fl(O::CoeffSicStatoTens_sleRB + 4 * j, FattorePlintoAgg(k.CoeffSicBTens[j]));
            fl(O::CoeffSicFess_sleRB + 4 * j, FattorePlintoAgg(k.CoeffSicBFess[j]));
            R[O::CodeErrorSleRStatoTens_B + 2 * j] = k.CodeErrorTens_B[j];
            R[O::CodeErrorSleRStatoTens_B + 2 * j + 1] = k.CodeErrorFess_B[j];
        }
        R[O::CodeErrorSlu_B] = k.CodeErrorSlu_B;
        R[O::CodeErrorRes_B] = k.CodeErrorRes_B;
    }
    ScriviAzioniCombinazioniPlinto(blocco, run);
}

TRisultatiPlintoAggiunti LeggiRisultatiPlintoAggiunti(const uint8_t* blocco)
{
    namespace O = ris_plinto;
    namespace P = ris_plinto::palo;
    namespace M = ris_plinto::palo::microp;
    TRisultatiPlintoAggiunti a;
    if (blocco == nullptr || blocco[0] == 0)
        return a;
    const uint8_t* R = blocco + O::Inizio;
    auto fl = [&](std::size_t off) { return LeggiCampoPlintoAgg<float>(R, off); };
    // A flag or a strength that only the run writes: never garbage from a
    // record written before.
    const float fcd = fl(O::Fcd_Sld);
    a.sldCapo = std::isfinite(fcd) && fcd > 0;
    if (a.sldCapo) {
        a.CoeffSicSezSld = fl(O::Coeff_sicSez_Sld);
        a.CodeErrorFlessioneSld = R[O::CodeErrorFlessione_Sld];
        a.CodeErrorTaglioSld = R[O::CodeErrorTaglio_Sld];
        const float tx = fl(O::CoeffSic_TaglioX_Sld), ty = fl(O::CoeffSic_TaglioY_SLD);
        a.CoeffSicTaglioSld = std::isfinite(tx) && std::isfinite(ty) ? std::min(tx, ty) : 0.0f;
    }
    a.sldCaricoLimitePali = R[P::QlimVertSld + 20] == 1;
    if (a.sldCaricoLimitePali) {
        a.CoeffSicCaricoLimiteSld = fl(P::QlimVertSld + 16);
        a.CodeErrorCaricoLimiteSld = R[P::QlimVertSld + 21];
    }
    a.sldCompressionePali = R[P::VerNsdSld + 16] == 1;
    if (a.sldCompressionePali)
        a.CoeffSicCompressioneSld = fl(P::VerNsdSld + 12);
    a.micropali = R[M::Eseguita] == 1;
    if (a.micropali) {
        a.CoeffSicCapacitaMicropali = fl(M::CoeffSicCapacita);
        a.SpessoreCamicia = fl(M::RisultSLU + M::R_Spes_Cam);
        a.micropaliSld = R[M::RisultSLD + M::R_Eseguita] == 1;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t o = M::RisultSLE[k];
            a.micropaliSle[k] = R[o + M::E_Eseguita] == 1;
            if (a.micropaliSle[k])
                a.CoeffSicSleMicropali[k] = fl(o + M::E_CoeffSic);
        }
    }
    a.bicchiere = LeggiCampoPlintoAgg<int32_t>(R, O::Bicchiere) == 1;
    if (a.bicchiere) {
        a.CoeffSicBicchiere = fl(O::CoeffSicB);
        a.EsitoBicchiere = checkdata::FlagSuperata(R[O::JEsitoB]);
        a.CodeErrorSlu_B = R[O::CodeErrorSlu_B];
        a.CodeErrorRes_B = R[O::CodeErrorRes_B];
    }
    return a;
}

// Codes of the block's run bytes for the checks added later: the socket
// (ultimate 7, service 25-30), the body under the damage-limit
// combinations (8), the bearing capacity of a direct footing under them
// (9), the piles under them (18).
namespace {
constexpr std::size_t CodiceBicchiereSlu = 7, CodiceCapoSld = 8, CodicePortanzaSld = 9;
constexpr std::size_t CodicePaliSld = 18, CodiceTaglioSld = 10;
constexpr std::size_t CodiciBicchiereSle[6] = {25, 26, 27, 28, 29, 30};

void CodiciPlintoAggiunti(uint8_t* b, const TCalcoloPlintoRun& run)
{
    const auto& ris = run.Ris;
    if (ris.bicchiereEseguito) {
        const auto& k = ris.bicchiere;
        const auto& db = ris.datiBicchiere;
        // A socket without height or walls (a model of an earlier format
        // holds none) cannot be checked: "not performed", which fails. A
        // resistance factor below 1 with bars that fit: the walls are too
        // thin for the bars they need.
        const bool senzaDati = !(db.Hb > 0) || !(db.S > 0);
        b[CodiceBicchiereSlu] = senzaDati               ? uint8_t{112}
                                : k.CodeErrorSlu_B != 0 ? k.CodeErrorSlu_B
                                : k.CodeErrorRes_B != 0 ? k.CodeErrorRes_B
                                : !k.JEsitoB            ? uint8_t{32}
                                                        : uint8_t{0};
        for (std::size_t j = 0; j < 3; ++j) {
            b[CodiciBicchiereSle[2 * j]] = k.CodeErrorTens_B[j];
            b[CodiciBicchiereSle[2 * j + 1]] = k.CodeErrorFess_B[j];
        }
    }
    if (ris.armaturaX.eseguita || ris.armaturaY.eseguita)
        for (std::size_t k = 0; k < 3; ++k) {
            b[checkdata::plinto::CodiciSleCapo[2 * k]] = ris.CodeErrorSleTens[k];
            b[checkdata::plinto::CodiciSleCapo[2 * k + 1]] = ris.CodeErrorSleFess[k];
        }
    const auto& p = ris.pali;
    if (ris.sldDiretto.eseguita) {
        b[CodiceCapoSld] = ris.sldDiretto.CodeErrorFlessione;
        b[CodiceTaglioSld] = ris.sldDiretto.CodeErrorTaglio;
    }
    if (run.Dati.EseguiSld && p.eseguita) {
        b[CodiceCapoSld] = p.sld.CodeErrorFlessioneCapo;
        uint8_t c = p.sld.CodError != 0 ? p.sld.CodError : p.sld.CodeErrorCaricoAssiale;
        if (c == 0)
            c = p.sld.CodeErrorPressoFlessione;
        // The shaft's own shear under the damage-limit set: a bored pile's
        // spiral, a micropile's tube.
        if (c == 0 && run.Dati.pali.micropali)
            c = p.micropalo.CodeErrorPressoFlessioneSld != 0 ? p.micropalo.CodeErrorPressoFlessioneSld
                                                             : p.micropalo.CodeErrorTaglioSld;
        else if (c == 0 && p.sld.taglioEseguito)
            c = p.sld.CodeErrorTaglio_SLD;
        b[CodicePaliSld] = c;
    }
}

} // namespace

bool VerificaPlintoModello(std::vector<uint8_t>& rec, TRisorseVerifica& r)
{
    // A concrete footing, with its piles: left out with the assessment's
    // concrete members.
    if (CAEsclusoDallaValutazione(r))
        throw ENonRichiesta("Plinti in cemento armato esclusi dalle preferenze della valutazione sismica");
    return ScriviEsitoPlinto(rec, CalcolaPlintoModello(rec, r));
}

bool ScriviEsitoPlinto(std::vector<uint8_t>& rec, const TCalcoloPlintoRun& run)
{
    if (rec.size() != checkdata::plinto::Dimensione)
        throw vantor::EMovra("Record del plinto di dimensione errata: esito non scritto");
    checkdata::AzzeraRisultatiPlinto(rec.data());
    uint8_t* b = rec.data() + checkdata::plinto::Blocchi[0];
    b[0] = 1;
    const auto& ris = run.Ris;
    b[1] = ris.CodeErrorSlu;
    b[2] = ris.CodeErrorFlessione;
    b[3] = ris.CodeErrorTaglio;
    if (run.Dati.verificaPali) {
        // Piles: axial capacity, lateral capacity, soil layers, section. A
        // cap that found no balance has no pile results: "not performed",
        // which is not passed either.
        const auto& p = ris.pali;
        b[checkdata::plinto::CodiciSluPali[0]] = p.eseguita ? p.CodeErrorCaricoLimite : 103;
        b[checkdata::plinto::CodiciSluPali[1]] = p.CodeErrorCaricoUltTrasv;
        b[checkdata::plinto::CodiciSluPali[2]] = p.CodeErrorSlu;
        b[checkdata::plinto::CodiciSluPali[3]] = p.CodeErrorCaricoAssiale;
        b[checkdata::plinto::CodiciSluPali[4]] = p.CodeErrorPressoFlessione;
        b[checkdata::plinto::CodiciSluPali[5]] = p.CodeErrorTaglio;
        b[checkdata::plinto::CodiciSluPali[6]] = p.CodeErrorCaricocritico;
        // The service stresses of the cap and of the pile: rare, frequent,
        // quasi-permanent.
        for (std::size_t k = 0; k < 3; ++k) {
            b[checkdata::plinto::CodiciSleCapo[2 * k]] = ris.armaturaCapo.CodeErrorTens[k];
            b[checkdata::plinto::CodiciSleCapo[2 * k + 1]] = ris.armaturaCapo.CodeErrorFess[k];
            b[checkdata::plinto::CodiciSlePali[2 * k]] = p.CodeErrorSle[k];
        }
        ScriviRisultatiPlintoSuPali(b, run);
        ScriviRisultatiPlintoAggiunti(b, run);
        CodiciPlintoAggiunti(b, run);
        ScriviStatiDannoPlinto(b, run);
        const bool ok = checkdata::EsitoVerifichePlinto(rec.data());
        rec[checkdata::plinto::Esito] = ok ? checkdata::EV_OK : checkdata::EV_KO;
        return ok;
    }
    // The soil: not enough capacity, or a routine that could not compute it,
    // in the long or (when run) in the short term.
    const bool lungoOk = run.Portanza.risultato == 0 && run.CoeffSicPortanza >= 1;
    const bool breveRun = run.CoeffSicPortanzaBreve < 320000;
    const bool breveOk = !breveRun || (run.PortanzaBreve.risultato == 0 && run.CoeffSicPortanzaBreve >= 1);
    b[4] = lungoOk && breveOk ? 0 : CodicePlinto::PressioneEccessiva;
    // The same under the damage-limit combinations, when run.
    if (run.CoeffSicPortanzaSld < 320000 || run.CoeffSicPortanzaSldBreve < 320000) {
        const bool lSld = !(run.CoeffSicPortanzaSld < 320000) ||
                          (run.PortanzaSld.risultato == 0 && run.CoeffSicPortanzaSld >= 1);
        const bool bSld = !(run.CoeffSicPortanzaSldBreve < 320000) ||
                          (run.PortanzaSldBreve.risultato == 0 && run.CoeffSicPortanzaSldBreve >= 1);
        b[CodicePortanzaSld] = !lSld ? uint8_t{170} : !bSld ? uint8_t{169} : uint8_t{0};
    }
    b[5] = ris.SlittBt.Eseguita && !ris.SlittBt.Esito ? CodicePlinto::SlittamentoBreve : 0;
    b[6] = ris.SlittLt.Eseguita && !ris.SlittLt.Esito ? CodicePlinto::SlittamentoLungo : 0;
    ScriviRisultatiPlintoDiretto(b, run);
    ScriviPortanzaPlintoDiretto(b, run);
    ScriviRisultatiPlintoAggiunti(b, run);
    CodiciPlintoAggiunti(b, run);
    ScriviStatiDannoPlinto(b, run);
    const bool ok = checkdata::EsitoVerifichePlinto(rec.data());
    rec[checkdata::plinto::Esito] = ok ? checkdata::EV_OK : checkdata::EV_KO;
    return ok;
}

void VisualizzaErroriPlinto(const std::vector<uint8_t>& rec, TGiornaleVerifiche& g)
{
    if (rec.size() != checkdata::plinto::Dimensione)
        return;
    for (std::size_t o : checkdata::plinto::Blocchi) {
        const uint8_t* b = rec.data() + o;
        if (b[0] == 0)
            continue;
        for (std::size_t k = 1; k <= checkdata::plinto::CodiciSlePali[5]; ++k) {
            if (b[k] == 0)
                continue;
            std::string t = k == 4 ? std::string("Verifica a capacità portante del terreno non superata")
                                   : IdentificaErrorePlinto(b[k]);
            if (t.empty())
                t = "Verifica del plinto non superata (codice " + std::to_string(b[k]) + ")";
            g.VisualizzaErrore(t, ColoreGiornaleErrore);
        }
    }
}

} // namespace checks
