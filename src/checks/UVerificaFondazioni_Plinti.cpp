// Direct plinths in the check run: the actions of the column node per
// combination family, the contact pressures, the body of the footing
// (cantilever bending and shear), sliding, and the design bearing capacity
// of the strata under the eccentric load.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "checkdata/UFunzioniVerifiche.h"
#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UPreparaVerificheAste.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/Plinti_CalcoloVerifiche.h"
#include "checks/UPreparaDatiVerifiche.h"
#include "checks/URecordPlinto.h"
#include "checks/UVerificaFondazioni.h"
#include "checks/UVerificheGiornale.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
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
TPesoPlintoBlocco PesoPlintoNelBlocco(corlin::TPreparaDatiInviluppo& inv, const TInputReazioniNodo& in, int blocco,
                                      int condizioneG, double peso)
{
    TPesoPlintoBlocco w;
    if (condizioneG < 1 || !(peso > 0))
        return w;
    const auto& o = OrigineBloccoPlinto[static_cast<std::size_t>(blocco)];
    const corlin::TTipoVerifica tipo = o.tipo < 0 ? in.TipoBase : static_cast<corlin::TTipoVerifica>(o.tipo);
    const auto env = in.Master ? inv.getReazNodoMaster(in.Nodo, tipo, o.gruppo)
                               : inv.getReazNodo(in.Nodo, tipo, o.gruppo);
    auto quota = [&](int comb) {
        if (comb < 1)
            return 0.0;
        corlin::TDatiInviluppo una;
        inv.getDatiInviluppoCombSingola(tipo, comb, una);
        double k = 0;
        for (std::size_t r = 1; r < una.PosAzioni.size(); ++r)
            if (una.PosAzioni[r] == condizioneG)
                k += una.C(o.gruppo, static_cast<int>(r), 0);
        return k * peso;
    };
    w.max = quota(env.CombMax[2]);
    w.min = quota(env.CombMin[2]);
    return w;
}

// The pile layout of a cap of the model: its pile count gives the type,
// the piles stand one diameter in from the edges of the shorter side (the
// corner piles of four and five from both edges).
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
                           double Es)
{
    namespace pp = prefs::plinti;
    d.verificaPali = true;
    auto& dp = d.pali;
    auto& p = dp.palo;
    const uint8_t metodo = CampoPrefPlinti<uint8_t>(pp::Slu_TipoCalcolo);
    p.metodo = metodo <= 5 ? metodo : 0;
    p.tipoPalo = CampoPrefPlinti<uint8_t>(pp::Slu_TipoPalo) == 1 ? 1 : 0;
    const float eta = CampoPrefPlinti<float>(pp::Slu_EffPali);
    p.eta = eta > 0 && eta <= 1 ? eta : 1;
    const float cs = CampoPrefPlinti<float>(pp::Slu_CoeffSic_QlimV_Pali);
    dp.CsCaricoLimiteVertPali = cs >= 1 ? cs : 1;
    p.D = t.DiametroPalo;
    p.L = t.LunghezzaPalo;
    float pos = 0;
    bool falda = false;
    int profFalda = 0;
    double ni = 0, G = 0;
    p.numStrati = CopiaStratigrafiaInTabellaStrati(colonnaStrati, p.strati, pos, falda, profFalda, ni, G);
    // The pile's table holds unit weights in daN/cm³.
    for (int i = 1; i <= p.numStrati; ++i) {
        p.strati[i][5] /= 1.0e6f;
        p.strati[i][8] /= 1.0e6f;
    }
    p.falda = falda;
    p.zw = profFalda;
    p.profRiferimento = 0;
    p.profFondazione = pos + t.H;
    dp.nu = ni;
    dp.Gt = G;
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
    dp.fiMin = fi > 0 ? fi : 16;
    const int fiMax = CampoPrefPlinti<uint8_t>(pp::Palo_DiamMax);
    dp.fiMax = fiMax >= dp.fiMin ? fiMax : std::max(dp.fiMin, 26);
    dp.nMin = nBarre > 0 ? nBarre : 6;
    const int fiSp = CampoPrefPlinti<uint8_t>(pp::Palo_DiamStaf);
    dp.fiSpirale = fiSp > 0 ? fiSp : 8;
    const int pMin = CampoPrefPlinti<uint8_t>(pp::Palo_DistMinStaf), pMax = CampoPrefPlinti<uint8_t>(pp::Palo_DistMaxStaf);
    dp.distMinStaffe = pMin > 0 ? pMin : 5;
    dp.distMaxStaffe = pMax >= dp.distMinStaffe ? pMax : std::max(25.0, dp.distMinStaffe);
    const float cot1 = CampoPrefPlinti<float>(pp::Slu_CotTetaMin), cot2 = CampoPrefPlinti<float>(pp::Slu_CotTetaMax);
    dp.cotTetaMin = cot1 >= 1 && cot1 <= 2.5f ? cot1 : 1;
    dp.cotTetaMax = cot2 >= dp.cotTetaMin && cot2 <= 2.5f ? cot2 : 2.5;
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
    f.M2 = TFattoriTerreno{dan.Gruppi[1][0], dan.Gruppi[1][1], dan.Gruppi[1][2], 1, dan.Gruppi[1][3]};
    const bool solo2 = static_cast<bool>(checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2);
    f.Approccio = d.normativa == 3 ? 1 : solo2 ? 2 : 1;
    dp.approccio2 = solo2;
    dp.profili = 1;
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

TCalcoloPlintoRun CalcolaPlintoModello(const std::vector<uint8_t>& rec, TRisorseVerifica& r)
{
    if (r.InviluppoBase != 0)
        throw vantor::EMovra("Verifica alle tensioni ammissibili dei plinti non disponibile");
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
    d.normativa = static_cast<int>(dg.Codici.Normativa);
    d.metodo = 0;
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
    d.collX = rec[75] != 0;
    d.collY = rec[76] != 0;

    // Actions of the node per family.
    TInputReazioniNodo in;
    in.CodiceElemento = 11;
    in.Normativa = d.normativa;
    in.Nodo = PlintoCampo<int32_t>(rec, 7);
    in.Master = rec[6] != 0;
    TMatSollLoc r1, r2;
    TTabellaCarichiPlinto tab;
    CalcolaReazioniNodoCombinazioni(m, in, r.Inviluppo(), r.Calcolo(), r1, r2, tab);
    // The solver loads the node with the plinth's body in the permanent
    // condition: the share of each row is known, so that the column's
    // eccentricity moves only the column's force.
    const int condizioneG = m.DatiGenModello.getPosAzione(1);
    const double pesoCorpo = m.EditorTipologiePlinti.getPesoCorpo(numTipo);
    for (int f = 0; f < NumFamiglie; ++f) {
        const int blocco = BloccoDellaFamiglia[f];
        const auto& b = tab.Blocchi[static_cast<std::size_t>(blocco)];
        auto& az = d.famiglie[static_cast<std::size_t>(f)];
        bool cercato = false;
        TPesoPlintoBlocco w;
        for (std::size_t k = 0; k < b.size(); ++k) {
            const auto& riga = b[k];
            if (riga[0] == 0 && riga[1] == 0 && riga[2] == 0 && riga[3] == 0 && riga[4] == 0)
                continue;
            TAzioneColonna a{riga[0], riga[1], riga[2], riga[3], riga[4]};
            if (k < 8 && (d.eccX != 0 || d.eccY != 0)) {
                if (!cercato)
                    w = PesoPlintoNelBlocco(r.Inviluppo(), in, blocco, condizioneG, pesoCorpo);
                cercato = true;
                a.PesoPlinto = k < 4 ? w.max : w.min;
            }
            az.push_back(a);
        }
    }

    // Materials of the body.
    const int nCls = tipo.NumMatCls >= 1 ? tipo.NumMatCls : 1;
    const int nAcc = tipo.NumMatAcc >= 1 ? tipo.NumMatAcc : 1;
    const auto& cls = m.EditorMateriali.Cls(nCls);
    const auto& acc = m.EditorMateriali.AcciaioArm(nAcc);
    if (!(cls.fck > 0) || !(acc.fyk > 0))
        throw vantor::EMovra("Materiali del plinto \"" + tipo.Nome + "\" senza resistenza");
    const double gc = cls.GammaMc > 0 ? cls.GammaMc : 1.5;
    const double ac = cls.AlfaCC > 0 ? cls.AlfaCC : 0.85;
    d.fcd = ac * cls.fck / gc;
    d.fyd = acc.fyk / (acc.GammaS > 0 ? acc.GammaS : 1.15);
    d.cop = 5;
    d.fyk = acc.fyk;
    d.fctm = cls.fctm;
    {
        namespace pp = prefs::plinti;
        const int dMin = CampoPrefPlinti<uint8_t>(pp::DiamMinArm), dMax = CampoPrefPlinti<uint8_t>(pp::DiamMaxArm);
        d.diamMinArm = dMin > 0 ? dMin : 12;
        d.diamMaxArm = dMax >= d.diamMinArm ? dMax : std::max(d.diamMinArm, 26);
        const std::size_t blocchi[3] = {pp::Sle_Rara, pp::Sle_Freq, pp::Sle_Perm};
        for (int k = 0; k < 3; ++k)
            d.tensioniSle[k] = CampoPrefPlinti<uint8_t>(blocchi[k] + pp::TensioniEse) != 0;
    }
    d.taglio.fck = cls.fck;
    d.taglio.fctd = cls.fctk005 > 0 ? cls.fctk005 / gc : 0;
    // Members without shear reinforcement (NTC 2018 §4.1.2.3.5.1, EC2
    // 6.2.2): CRd,c = 0.18 / γc, k1 = 0.15, vmin = 0.035 k^1.5 fck^0.5 (N/mm²),
    // ν = 0.5 for the crushing of the struts.
    {
        const double dUtile = std::max(tipo.H - d.cop, 1.0);
        const double k = std::min(1 + std::sqrt(200 / (10 * dUtile)), 2.0);
        d.taglio.P1 = 0.18 / gc;
        d.taglio.P2 = 0.035 * std::pow(k, 1.5) * std::sqrt(0.0980665 * cls.fck);
        d.taglio.P3 = 0.15;
        d.taglio.P5 = 1;
        d.taglio.P6 = 0.5;
    }
    d.Tat = 1e10;   // the soil is checked below, with its design capacity
    const double Ecls = cls.Ec;

    // Strata under the plinth: its column, else the default one.
    const auto& strati = *m.ColonneStratigrafiche;
    int col = PlintoCampo<int32_t>(rec, 43);
    if (col < 1 || col > strati.numColonne())
        col = checkdata::PreferenzeVerifiche().Plinti.StratiNs();
    if (col < 1 || col > strati.numColonne())
        throw vantor::EMovra("Plinto senza stratigrafia assegnata: verifica di capacità portante non effettuata");
    if (suPali) {
        DatiPaliPlintoModello(m, tipo, strati.getColonna(col), d, Ecls, d.fyd, acc.Es);
        const auto& v = checkdata::PreferenzeVerifiche().Varie;
        if (static_cast<bool>(v.Esegui_Verifica_cedimenti)) {
            d.pali.cedimenti = true;
            CostruisciColonnaStratiPlinto(strati.getColonna(col), d.pali.colonna);
            d.pali.colonna.ProfPFond = static_cast<float>(d.pali.colonna.PosPianoPosa + tipo.H);
            d.pali.anniCedimenti = v.AnniCedimenti;
            d.pali.kwCedimenti = dg.Materiali.WinklerTrasl;
        }
        out.Ris = CalcoloPlinto(d);
        return out;
    }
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

    out.Ris = CalcoloPlinto(d);

    // Settlements under the largest soil pressure of each service family,
    // on the soil column as it is (no partial factors).
    if (static_cast<bool>(checkdata::PreferenzeVerifiche().Varie.Esegui_Verifica_cedimenti)) {
        const auto& f = out.Ris.famiglie;
        const std::array<double, 3> pressioni = {f[FamSleR].pMax, f[FamSleF].pMax, f[FamSleQp].pMax};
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
    const bool solo2 = static_cast<bool>(v.Esegui_Solo_Approccio_2);
    vantor::TDatiDAN dan;
    checkdata::ImpostaDatiPortanzaDefault(m, 4, dan);
    out.CoeffSicPortanza = 320000;
    out.CoeffSicPortanzaBreve = 320000;
    for (const bool lungo : {true, false}) {
        for (const int f : {FamSluA1, FamSluA2}) {
            const auto& fam = out.Ris.famiglie[static_cast<std::size_t>(f)];
            if (!fam.eseguita)
                continue;
            const int approccio = f == FamSluA1 ? 4 : 5;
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
            fattoriR[0] = approccio == 5 && d.normativa != 3 ? dan.Gruppi[3][0] : dan.Gruppi[2][0];
            fattoriR[27] = dan.Gruppi[3][0];
            fattoriR[54] = dan.Gruppi[4][0];
            TFlagPortanza fl;
            fl.fondazioniMiste = static_cast<bool>(v.Fondazioni_miste_6_4_3_3);
            fl.ntc2018 = d.normativa == 6;
            fl.rocciaOEurocodice = d.normativa == 3;
            fl.soloApproccio2 = solo2 && (d.normativa == 5 || d.normativa == 6);
            for (std::size_t i = 1; i < fam.base.size(); ++i) {
                const auto& b = fam.base[i];
                if (!(b.N > 0))
                    continue;
                TDatiPortanzaPlinto dp;
                dp.daStratigrafia = static_cast<bool>(v.Calc_Port_Da_Strat);
                dp.qUtente = checkdata::LimitePressioneTerreno(checkdata::PreferenzeVerifiche(), 0, approccio, lungo);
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
                TRisPortanzaPlinto rp;
                CalcolaPortanzaPlinto(fl, sismici, &colM, dp, fattoriR, 0, true, rp);
                // Soil at the base without undrained cohesion: no short term.
                if (!lungo && rp.risultato == Codice(TEsitoGeotecnico::BreveTermineNonNecessaria))
                    continue;
                double& cs = lungo ? out.CoeffSicPortanza : out.CoeffSicPortanzaBreve;
                if (rp.cs < cs || std::isnan(rp.cs) || (rp.risultato != 0 && cs >= 320000)) {
                    cs = rp.cs;
                    (lungo ? out.Portanza : out.PortanzaBreve) = rp;
                }
            }
        }
    }
    return out;
}

namespace {

// The two bearing terms of a direct footing in the result record: the
// governing combination's acting, limit and design loads, the safety factor,
// run and passed flags and the code (137 short term, 138 long term).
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
        R[off + 18] = ok ? 0 : codice;
    };
    termine(ris_plinto::QlimBt, run.PortanzaBreve, run.CoeffSicPortanzaBreve, 137);
    termine(ris_plinto::QlimLt, run.Portanza, run.CoeffSicPortanza, 138);
}

} // namespace

bool VerificaPlintoModello(std::vector<uint8_t>& rec, TRisorseVerifica& r)
{
    const auto run = CalcolaPlintoModello(rec, r);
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
            b[checkdata::plinto::CodiciSlePali[2 * k]] = p.CodeErrorSle[k];
        }
        ScriviRisultatiPlintoSuPali(b, run);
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
    b[5] = ris.SlittBt.Eseguita && !ris.SlittBt.Esito ? CodicePlinto::SlittamentoBreve : 0;
    b[6] = ris.SlittLt.Eseguita && !ris.SlittLt.Esito ? CodicePlinto::SlittamentoLungo : 0;
    ScriviRisultatiPlintoDiretto(b, run);
    ScriviPortanzaPlintoDiretto(b, run);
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
