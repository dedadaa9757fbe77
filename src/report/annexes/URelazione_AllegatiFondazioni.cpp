#include "report/annexes/URelazione_AllegatiFondazioni.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <system_error>
#include <vector>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UEsitoFlag.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/generation/Plinti_StruttureDati.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UCampiDisegnoPlinto.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/RtfScrittura.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "prefs/UCampiPiano.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/annexes/URelazione_AllegatiFondazioni_Interno.h"
#include "report/annexes/URelazione_Geotecnica_Teoria.h"
#include "report/results/URelazione_Risultati.h"
#include "report/results/URelazione_Risultati_Interno.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/members/URelazione_Verifiche_Interno.h"

namespace report {

std::string NumeroDueDecimaliFnd(double v) { return NumeroDueDecimaliRel(v); }

double LarghezzaTestoTimesFnd(const std::string& testo, int corpo)
{
    // Advance widths of Times in thousandths of the em: the figures are all
    // half an em wide; letters are taken at the widest capital's width, so a
    // word never measures shorter than it prints.
    double milli = 0;
    for (const char c : testo) {
        if (c >= '0' && c <= '9')
            milli += 500;
        else if (c == '.' || c == ',')
            milli += 250;
        else if (c == '-')
            milli += 333;
        else if (c == '+')
            milli += 564;
        else if (c == ' ')
            milli += 250;
        else
            milli += 944;
    }
    return milli / 1000.0 * corpo * 20.0;
}

std::string AdattaNumeroAColonnaFnd(const std::string& testo, double larghezza, int corpo)
{
    // Only a plain fixed-point figure: sign, digits, a point, decimals.
    std::size_t i = testo.empty() || testo[0] != '-' ? 0 : 1;
    const std::size_t inizioCifre = i;
    while (i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i])))
        ++i;
    if (i == inizioCifre || i + 1 >= testo.size() || testo[i] != '.')
        return testo;
    const std::size_t punto = i++;
    while (i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i])))
        ++i;
    if (i != testo.size())
        return testo;
    int decimali = static_cast<int>(testo.size() - punto - 1);
    std::string t = testo;
    const double v = std::strtod(testo.c_str(), nullptr);
    while (decimali > 0 && LarghezzaTestoTimesFnd(t, corpo) > larghezza) {
        --decimali;
        t = SenzaSegnoZeroRel(FormatoRel("%.*f", decimali, v));   // a value that rounds to zero has no sign
    }
    return t;
}

// The gap the writer leaves between a cell's border and its text (twips).
constexpr double kSpazioCellaFnd = 30;

namespace {

// Fits cells 0..n-1 (`cella(c)`) to their columns.
template <class C>
void AdattaFnd(C&& cella, std::size_t n, const std::vector<int>& larghezze)
{
    const auto& imp = vantor::Rtf_DocumentoAperto() ? vantor::Rtf_Documento().impostazioni
                                                     : vantor::RtfImpostazioni{};
    const double testo = std::max(2000, (imp.orizzontale ? vantor::kAltezzaA4Twip : vantor::kLarghezzaA4Twip) -
                                            vantor::CmInTwip(imp.margineSx) - vantor::CmInTwip(imp.margineDx));
    double totale = 0;
    for (const int l : larghezze)
        totale += std::max(l, 1);
    const double scala = totale > testo ? testo / totale : 1.0;
    const int corpo = vantor::StampaCharSize > 0 ? vantor::StampaCharSize : 8;
    for (std::size_t c = 0; c < larghezze.size() && c < n; ++c)
        cella(c) = AdattaNumeroAColonnaFnd(cella(c), std::max(larghezze[c], 1) * scala - 2 * kSpazioCellaFnd, corpo);
}

} // namespace

void AdattaCelleAColonneFnd(TTabellaRigaRel& tabella, const std::vector<int>& larghezze)
{
    AdattaFnd([&](std::size_t c) -> std::string& { return tabella[c]; }, static_cast<std::size_t>(MaxColonneTabella),
              larghezze);
}

namespace {

namespace fs = std::filesystem;
namespace FndOff = checks::ris_plinto;
namespace FndPalo = checks::ris_plinto::palo;
namespace FndMic = checks::ris_plinto::palo::microp;
namespace FndDom = checks::ris_plinto::palo::dominio;
namespace FndPref = prefs::plinti;
namespace FndDis = checks::ris_plinto::disegno;

// ---------------------------------------------------------------------------
// One plinth record as the chapters print it: the head and the results of
// the base envelope, copied out of the packed record field by field.

struct TTuboMicropaloFnd {
    bool Eseguita = false;
    float Spessore = 0, Nsd = 0, Msd = 0, NRd = 0, MRd = 0, CsPreFle = 0, Vsd = 0, VRd = 0, CsTaglio = 0;
    float Ncr = 0, CsInstabilita = 0;
    uint8_t CodPreFle = 0, CodTaglio = 0, CodInstabilita = 0;
    // The points A to E of the tube's moment - axial force domain (M, N as
    // fractions of Mpl,Rd and Npl,Rd; none kept in a record written before).
    bool ConDominio = false;
    float Dominio_Sez_Comp[10] = {};   // MA, NA, MB, NB, MC, NC, MD, ND, ME, NE
};

struct TTermineFnd {   // a sliding or bearing-capacity term
    float Agente = 0, Resistente = 0, Ammissibile = 0, Cs = 0;
    bool Eseguita = false, Esito = false;
    uint8_t Cod = 0;
    // The bearing-capacity factors of the governing combination, when the
    // run kept them after the term (a bearing term only).
    bool ConFattori = false;
    checks::TRisPortanzaCompatta Fattori;
};

struct TPlintoFnd {
    int Numero = 0;   // position in the file, from 1
    uint8_t Origine = 0, Piano = 0;
    int32_t Elemento = 0, NumTipo = 0, Colonna = 0, PrimoPalo = 0;
    float PianoX = 0, PianoY = 0;
    bool Eseguito = false;   // the base envelope's block was run
    uint8_t Codici[37] = {};
    // Results.
    int32_t Tipo = 0;
    uint8_t TipologiaPali = 0;
    int32_t Ax_R = 0, Bx_Ra = 0, By = 0, Hc = 0, Base1 = 0, Alt1 = 0;
    float Ay_Rp = 0, BaseFittX = 0, BaseFittY = 0, AltFittX = 0, AltFittY = 0;
    uint8_t CodeErrorSlu = 0, CodeErrorFlessione = 0, CodeErrorTaglio = 0;
    float Nsoll = 0, Momsoll = 0, Coeff_sicSez = 0, N_Res = 0, Mom_res = 0, AfPlinto1 = 0;
    float Aft = 0, Afc = 0, AfTag = 0, Vd = 0, Tau_Vrd = 0, CsTaglioX = 0, CsTaglioY = 0;
    float MomsollX = 0, MomsollY = 0, Mom_resX = 0, Mom_resY = 0, CsSezX = 0, CsSezY = 0;
    float Aftx = 0, Afty = 0, Afcx = 0, Afcy = 0, Vdx = 0, Vdy = 0, VrdX = 0, VrdY = 0, AfTagX = 0, AfTagY = 0;
    float KtMax = 0;
    // Damage limit of the cap and its piles.
    float FcdSld = 0, MomsollSld = 0, MomResSld = 0, CsSezSld = 0, KtMaxSld = 0;
    bool EsitoSld = false;
    // Service of a cap: moment, concrete and steel stress, limits, factor, code.
    float MomMax[3] = {}, SigmaC[3] = {}, SigmaS[3] = {}, LimC[3] = {}, LimS[3] = {}, CsTens[3] = {};
    uint8_t CodTens[3] = {};
    // Service of a direct footing per direction (0 X, 1 Y).
    float Mmax[2][3] = {}, SigmaCD[2][3] = {}, SigmaSD[2][3] = {}, CsTensD[2][3] = {}, CsFessD[2][3] = {};
    double Wk[2][3] = {};
    float WkLim[3] = {};
    uint8_t CodFess[3] = {};   // a cap's tie: the crack code of each service set
    bool EsitoTensD[2][3] = {}, EsitoFessD[2][3] = {};
    TTermineFnd Slitt[2], Qlim[2];   // [0] short term, [1] long term
    TTermineFnd QlimDanno[2];   // the damage-limit terms of a footing
    // Socket.
    bool Bicchiere = false;
    int32_t TipoParete = 0, BxB = 0, ByB = 0, HbB = 0, SB = 0;
    float CopBic = 0, GiuntoB = 0, NBic[4] = {}, TBic[4] = {}, MBic[4] = {};
    float NsdOrB = 0, NrdOrB = 0, NsdVerXB = 0, NrdVerXB = 0, NsdVerYB = 0, NrdVerYB = 0, AfOri = 0, AfVerX = 0,
          AfVerY = 0, CoeffSicB = 0;
    bool EsitoB = false;
    uint8_t CodBSlu = 0, CodBRes = 0;
    // Piles.
    float NmaxCalcolo = 0, Qb = 0, Ql = 0, Qu = 0, Efficienza = 0, CsQlim = 0, TagliomaxH = 0, Hult = 0, CsHult = 0;
    uint8_t CodQlim = 0, CodHult = 0, CodCritico = 0, CodPF = 0, CodTaglioPalo = 0, CodPFSld = 0;
    float NsdCritico = 0, Pk = 0, CsCritico = 0, Lambda = 0, CopPalo = 0;
    // The pile's critical length (cm, 0 in a record written before it was
    // kept), its behaviour (flexible when Lc <= L) and the horizontal
    // subgrade modulus of the shaft (daN/cm³, 0 when not stored).
    float Lc = 0, Kh = 0;
    bool Flessibile = false;
    // The kinematic actions of the first ultimate combination at the pile
    // head (soil resultants along X and Y, daN; the head moments from them,
    // daN·cm) and the kinematic moments of the layer interfaces the check
    // added to the actions along the pile (none kept in a record written
    // before them).
    float PhX = 0, PhY = 0, MomPhX = 0, MomPhY = 0;
    // Whether the head push was worked out (0 not, 1 in the range of its
    // expression, 2 outside it) and its 1 − 0.01·D·Kh·L³/EJ.
    uint8_t StatoCinematicheTesta = 0;
    float DenominatoreCinematico = 0;
    checks::TCinematichePaloRecord Cinematiche;
    uint8_t FiArmLong = 0, FiStaffe = 0;
    int32_t NumFerri = 0;
    float SezSlu = 0, Nsd = 0, MsdX = 0, MsdY = 0, NrdSlu = 0, MrdXSlu = 0, MrdYSlu = 0, CsSlu = 0;
    float SigmaClsTA = 0, SigmaFeTA = 0; // the shaft's governing stresses under allowable stresses
    float SezSld = 0, NsdSld = 0, MsdXSld = 0, MsdYSld = 0, NrdSld = 0, MrdXSld = 0, MrdYSld = 0, CsSld = 0;
    std::vector<float> Z, VsdXp, VsdYp, VrdP, CsP;
    // The lower stretch of a pile whose bars are not uniform (none kept,
    // `Inferiore` false, for a uniform pile or a record written before):
    // its length and bars, the governing rows of the ultimate and damage
    // limit sets and of the three service combinations.
    bool Inferiore = false;
    int32_t LunghInf = 0, NumFerriInf = 0;
    float SezSluInf = 0, NsdInf = 0, MsdXInf = 0, MsdYInf = 0, NrdSluInf = 0, MrdXSluInf = 0, MrdYSluInf = 0,
          CsSluInf = 0;
    float SezSldInf = 0, NsdSldInf = 0, MsdXSldInf = 0, MsdYSldInf = 0, NrdSldInf = 0, MrdXSldInf = 0, MrdYSldInf = 0,
          CsSldInf = 0;
    float NSleInf[3] = {}, MxSleInf[3] = {}, MySleInf[3] = {}, SigmaCPInf[3] = {}, SigmaSPInf[3] = {},
          CsSlePInf[3] = {}, ZSleInf[3] = {};
    float LZonaCritica = 0, PassoCritico = 0, Passo = 0;
    TTermineFnd Compressione, CompressioneSld;
    bool QlimSldEseguita = false;
    float QlimSld[5] = {};   // Qsd, Qb, Ql, Qu, Sq
    uint8_t CodQlimSld = 0;
    // Service of a pile: N, Mx, My, stresses, factor, code, depth.
    bool SlePalo[3] = {};
    float NSle[3] = {}, MxSle[3] = {}, MySle[3] = {}, SigmaCP[3] = {}, SigmaSP[3] = {}, CsSleP[3] = {}, ZSle[3] = {};
    uint8_t CodSleP[3] = {};
    bool Micropalo = false;
    float DCamicia = 0, CsCapacitaMicro = 0;
    // Service stresses of a micropile per combination: grout and tube (at
    // the pressed and at the other fibre) under the governing N and M, the
    // limits and the factor the check took, its code.
    struct TSleMicropaloFnd {
        bool Eseguita = false;
        float Spessore = 0, N = 0, M = 0, SigmaC = 0, SigmaSMax = 0, SigmaSMin = 0, LimC = 0, LimS = 0, Cs = 0;
        uint8_t Cod = 0;
    } SleMicro[3];
    TTuboMicropaloFnd TuboSlu, TuboSld;

    // The actions of every load combination, family by family (the run's
    // order: rare, frequent, quasi-permanent, A2, damage A1, A2, ultimate A1).
    std::array<checks::TAzioniCombinazioniPlinto, checks::NumFamiglie> Azioni;
    // The actions along the most stressed pile, by group of the record (1
    // ultimate A1, 2 rare, 3 frequent, 4 quasi-permanent, 5 A2, 6 and 7
    // damage limit A1 and A2).
    std::array<checks::TAzioniLungoPaloGruppo, 7> Lungo;
    // The settlements of the characteristic, frequent and quasi-permanent
    // combinations (cm): immediate, consolidation, total, pile shortening.
    float CedIst[3] = {}, CedConsol[3] = {}, Cedtot[3] = {}, CedPaloAccorc[3] = {};
    // What the plinth sheet keeps besides the check's own fields.
    int32_t Cx = 0, Cy = 0, Ht_Hb = 0, Hs = 0;
    float Cop = 0;

    bool SuPali() const { return Tipo >= 1 && Tipo <= 10; }
    bool Diretto() const { return Tipo == 11 || Tipo == 12; }
    bool Fondazione() const { return SuPali() || Tipo == 13; }
    bool SezionePalo() const { return NumFerri > 0 && !Z.empty(); }
};

template <class T>
T CampoFnd(const uint8_t* p, std::size_t off)
{
    T v;
    std::memcpy(&v, p + off, sizeof v);
    return v;
}

// The calculation sections of a pile from its head (depth 0) down while the
// depths grow; none when the head holds no section.
std::size_t SezioniPaloFnd(const uint8_t* R)
{
    if (CampoFnd<float>(R, FndPalo::SezioniZ) != 0)
        return 0;
    std::size_t n = 1;
    for (float prima = 0; n < 200; ++n) {
        const float z = CampoFnd<float>(R, FndPalo::SezioniZ + 4 * n);
        if (!(z > prima))
            break;
        prima = z;
    }
    return n == 1 ? 0 : n;
}

TTermineFnd TermineFnd(const uint8_t* t, bool conAmmissibile)
{
    TTermineFnd r;
    r.Agente = CampoFnd<float>(t, 0);
    r.Resistente = CampoFnd<float>(t, 4);
    r.Ammissibile = conAmmissibile ? CampoFnd<float>(t, 8) : 0;
    r.Cs = CampoFnd<float>(t, 12);
    r.Eseguita = t[16] != 0;
    r.Esito = t[17] != 0;
    r.Cod = t[18];
    return r;
}

// A bearing-capacity term and the factors kept after it. Every formula set
// gives Nq >= 1 (1 for φ = 0), so a block of zeros is a run that kept no
// factors, never factors of value 0.
TTermineFnd TerminePortanzaFnd(const uint8_t* t)
{
    TTermineFnd r = TermineFnd(t, true);
    r.Fattori = FattoriPortanzaDaRecord(t + DimTesteTerminePortanza);
    r.ConFattori = r.Eseguita && std::isfinite(r.Fattori.Nq) && r.Fattori.Nq >= 1.0f;
    return r;
}

TTuboMicropaloFnd TuboFnd(const uint8_t* t)
{
    TTuboMicropaloFnd r;
    r.Eseguita = t[FndMic::R_Eseguita] != 0;
    r.Spessore = CampoFnd<float>(t, FndMic::R_Spes_Cam);
    r.Nsd = CampoFnd<float>(t, FndMic::R_Nsd);
    r.Msd = CampoFnd<float>(t, FndMic::R_Msd);
    r.NRd = CampoFnd<float>(t, FndMic::R_NRd);
    r.MRd = CampoFnd<float>(t, FndMic::R_MRd);
    r.CsPreFle = CampoFnd<float>(t, FndMic::R_CoeffSicPreFle);
    r.Vsd = CampoFnd<float>(t, FndMic::R_Vsd);
    r.VRd = CampoFnd<float>(t, FndMic::R_VRd);
    r.CsTaglio = CampoFnd<float>(t, FndMic::R_CoeffSicTaglio);
    r.Ncr = CampoFnd<float>(t, FndMic::R_Ncr);
    r.CsInstabilita = CampoFnd<float>(t, FndMic::R_CoeffSicInstabilita);
    r.CodPreFle = t[FndMic::R_CodicePreFle];
    r.CodTaglio = t[FndMic::R_CodiceTaglio];
    r.CodInstabilita = t[FndMic::R_CodiceInstabilita];
    return r;
}

TPlintoFnd LeggiPlintoFnd(const std::vector<uint8_t>& rec, int numero)
{
    TPlintoFnd p;
    const uint8_t* h = rec.data();
    p.Numero = numero;
    p.Origine = h[0];
    p.Piano = h[1];
    p.Elemento = CampoFnd<int32_t>(h, 2);
    p.NumTipo = CampoFnd<int32_t>(h, 11);
    p.PianoX = CampoFnd<float>(h, 35);
    p.PianoY = CampoFnd<float>(h, 39);
    p.Colonna = CampoFnd<int32_t>(h, 43);
    p.PrimoPalo = CampoFnd<int32_t>(h, 71);
    const uint8_t* b = h + checkdata::plinto::Blocchi[0];
    p.Eseguito = b[0] != 0;
    std::memcpy(p.Codici, b, sizeof p.Codici);
    const uint8_t* R = b + FndOff::Inizio;
    auto f = [&](std::size_t off) { return CampoFnd<float>(R, off); };
    auto i = [&](std::size_t off) { return CampoFnd<int32_t>(R, off); };
    p.Tipo = i(FndOff::Tipo);
    for (int k = 0; k < checks::NumFamiglie; ++k)
        p.Azioni[static_cast<std::size_t>(k)] = checks::LeggiAzioniCombinazioniPlinto(b, k);
    for (int g = 1; g <= 7; ++g)
        p.Lungo[static_cast<std::size_t>(g - 1)] = checks::LeggiAzioniLungoPalo(b, g);
    p.TipologiaPali = R[FndPalo::TipologiaPali];
    for (std::size_t k = 0; k < 3; ++k) {
        p.CedIst[k] = f(FndOff::CedPli + 4 * k);
        p.CedConsol[k] = f(FndOff::CedPli + 12 + 4 * k);
        p.Cedtot[k] = f(FndOff::CedPli + 24 + 4 * k);
        p.CedPaloAccorc[k] = f(FndOff::CedPli + 36 + 4 * k);
    }
    p.Cx = i(FndDis::Cx);
    p.Cy = i(FndDis::Cy);
    p.Ht_Hb = i(FndDis::Ht_Hb);
    p.Hs = i(FndDis::Hs);
    p.Cop = f(FndDis::Cop);
    p.Ax_R = i(FndOff::Ax_R);
    p.Ay_Rp = f(FndOff::Ay_Rp);
    p.Bx_Ra = i(FndOff::Bx_Ra);
    p.By = i(FndOff::By);
    p.Hc = i(FndOff::Hc);
    p.Base1 = i(FndOff::Base1);
    p.Alt1 = i(FndOff::Alt1);
    p.BaseFittX = f(FndOff::BaseFittX);
    p.BaseFittY = f(FndOff::BaseFittY);
    p.AltFittX = f(FndOff::AltFittX);
    p.AltFittY = f(FndOff::AltFittY);
    p.CodeErrorSlu = R[FndOff::CodeErrorSlu];
    p.CodeErrorFlessione = R[FndOff::CodeErrorFlessione];
    p.CodeErrorTaglio = R[FndOff::CodeErrorTaglio];
    p.Nsoll = f(FndOff::Nsoll);
    p.Momsoll = f(FndOff::Momsoll);
    p.Coeff_sicSez = f(FndOff::Coeff_sicSez);
    p.N_Res = f(FndOff::N_Res);
    p.Mom_res = f(FndOff::Mom_res);
    p.AfPlinto1 = f(FndOff::AfPlinto1);
    p.Aft = f(FndOff::Aft);
    p.Afc = f(FndOff::Afc);
    p.AfTag = f(FndOff::AfTag);
    p.Vd = f(FndOff::Vd);
    p.Tau_Vrd = f(FndOff::Tau_Vrd);
    p.CsTaglioX = f(FndOff::CoeffSic_TaglioX);
    p.CsTaglioY = f(FndOff::CoeffSic_TaglioY);
    p.MomsollX = f(FndOff::MomsollX);
    p.MomsollY = f(FndOff::MomsollY);
    p.Mom_resX = f(FndOff::Mom_resX);
    p.Mom_resY = f(FndOff::Mom_resY);
    p.CsSezX = f(FndOff::Coeff_sicSezX);
    p.CsSezY = f(FndOff::Coeff_sicSezY);
    p.Aftx = f(FndOff::Aftx);
    p.Afty = f(FndOff::Afty);
    p.Afcx = f(FndOff::Afcx);
    p.Afcy = f(FndOff::Afcy);
    p.Vdx = f(FndOff::Vdx);
    p.Vdy = f(FndOff::Vdy);
    p.VrdX = f(FndOff::TauX_Vrdx);
    p.VrdY = f(FndOff::TauY_Vrdy);
    p.AfTagX = f(FndOff::AfTagX);
    p.AfTagY = f(FndOff::AfTagY);
    p.KtMax = std::max(f(FndOff::KtMax), f(FndOff::Ktmax_A2));   // the governing set
    p.FcdSld = f(FndOff::Fcd_Sld);
    p.MomsollSld = f(FndOff::Momsoll_Sld);
    p.MomResSld = f(FndOff::Mom_res_Sld);
    p.CsSezSld = f(FndOff::Coeff_sicSez_Sld);
    p.EsitoSld = R[FndOff::JesitoSLUX_SLD] != 0;
    p.KtMaxSld = f(FndOff::KtMaxSld_A1);
    // The three service sets (rare, frequent, quasi-permanent) field by field.
    using Tre = std::array<std::size_t, 3>;
    const Tre momMax{FndOff::MomMax_sleR, FndOff::MomMax_sleF, FndOff::MomMax_sleQp},
        sigmaC{FndOff::SigmaMaxCls_sleR, FndOff::SigmaMaxCls_sleF, FndOff::SigmaMaxCls_sleQp},
        sigmaS{FndOff::SigmaMaxAcciaio_sleR, FndOff::SigmaMaxAcciaio_sleF, FndOff::SigmaMaxAcciaio_sleQp},
        limC{FndOff::sigmaLimCls_sleR, FndOff::sigmaLimCls_sleF, FndOff::sigmaLimCls_sleqp},
        limS{FndOff::sigmaLimAcc_sleR, FndOff::sigmaLimAcc_sleF, FndOff::sigmaLimAcc_sleqp},
        codTens{FndOff::CodeErrorSleRStatoTens, FndOff::CodeErrorSleFStatoTens, FndOff::CodeErrorSleQpermStatoTens},
        wkLim{FndOff::wklim_sleR, FndOff::wklim_sleF, FndOff::wklim_sleQp},
        codFess{FndOff::CodeErrorSleRFess, FndOff::CodeErrorSleFFess, FndOff::CodeErrorSleQpermFess};
    const std::array<Tre, 2> mmax{Tre{FndOff::MmaxX_sleR, FndOff::MmaxX_sleF, FndOff::MmaxX_sleQp},
                                  Tre{FndOff::MmaxY_sleR, FndOff::MmaxY_sleF, FndOff::MmaxY_sleQp}},
        sigmaCD{Tre{FndOff::SigmaMaxCls_sleRX, FndOff::SigmaMaxCls_sleFX, FndOff::SigmaMaxCls_sleQpX},
                Tre{FndOff::SigmaMaxCls_sleRY, FndOff::SigmaMaxCls_sleFY, FndOff::SigmaMaxCls_sleQpY}},
        sigmaSD{Tre{FndOff::SigmaMaxAcciaio_sleRX, FndOff::SigmaMaxAcciaio_sleFX, FndOff::SigmaMaxAcciaio_sleQpX},
                Tre{FndOff::SigmaMaxAcciaio_sleRY, FndOff::SigmaMaxAcciaio_sleFY, FndOff::SigmaMaxAcciaio_sleQpY}},
        csTens{Tre{FndOff::CoeffSicStatoTens_sleRX, FndOff::CoeffSicStatoTens_sleFX, FndOff::CoeffSicStatoTens_sleQpX},
               Tre{FndOff::CoeffSicStatoTens_sleRY, FndOff::CoeffSicStatoTens_sleFY,
                   FndOff::CoeffSicStatoTens_sleQpY}},
        csFess{Tre{FndOff::CoeffSicFess_sleRX, FndOff::CoeffSicFess_sleFX, FndOff::CoeffSicFess_sleQpX},
               Tre{FndOff::CoeffSicFess_sleRY, FndOff::CoeffSicFess_sleFY, FndOff::CoeffSicFess_sleQpY}},
        wk{Tre{FndOff::wk_sleRX, FndOff::wk_sleFX, FndOff::wk_sleQpX},
           Tre{FndOff::wk_sleRY, FndOff::wk_sleFY, FndOff::wk_sleQpY}},
        esitoTens{Tre{FndOff::JEsitoStatoTens_Rare, FndOff::JEsitoStatoTens_Freq, FndOff::JEsitoStatoTens_QPerm},
                  Tre{FndOff::JEsitoStatoTens_RareY, FndOff::JEsitoStatoTens_FreqY, FndOff::JEsitoStatoTens_QpermY}},
        esitoFess{Tre{FndOff::JEsitoFess_Rare, FndOff::JEsitoFess_Freq, FndOff::JEsitoFess_QPerm},
                  Tre{FndOff::JEsitoFess_RareY, FndOff::JEsitoFess_FreqY, FndOff::JEsitoFess_QpermY}};
    for (std::size_t k = 0; k < 3; ++k) {
        p.MomMax[k] = f(momMax[k]);
        p.SigmaC[k] = f(sigmaC[k]);
        p.SigmaS[k] = f(sigmaS[k]);
        p.LimC[k] = f(limC[k]);
        p.LimS[k] = f(limS[k]);
        p.CsTens[k] = f(csTens[0][k]);   // a cap's factor: the X row
        p.CodTens[k] = R[codTens[k]];
        p.WkLim[k] = f(wkLim[k]);
        p.CodFess[k] = R[codFess[k]];
        for (std::size_t d = 0; d < 2; ++d) {
            p.Mmax[d][k] = f(mmax[d][k]);
            p.SigmaCD[d][k] = f(sigmaCD[d][k]);
            p.SigmaSD[d][k] = f(sigmaSD[d][k]);
            p.CsTensD[d][k] = f(csTens[d][k]);
            p.CsFessD[d][k] = f(csFess[d][k]);
            p.Wk[d][k] = CampoFnd<double>(R, wk[d][k]);
            p.EsitoTensD[d][k] = R[esitoTens[d][k]] != 0;
            p.EsitoFessD[d][k] = R[esitoFess[d][k]] != 0;
        }
    }

    p.Slitt[0] = TermineFnd(R + FndOff::SlittBt, true);
    p.Slitt[1] = TermineFnd(R + FndOff::SlittLt, true);
    p.Qlim[0] = TerminePortanzaFnd(R + FndOff::QlimBt);
    p.Qlim[1] = TerminePortanzaFnd(R + FndOff::QlimLt);
    p.QlimDanno[0] = TerminePortanzaFnd(R + FndOff::QlimSldBt);
    p.QlimDanno[1] = TerminePortanzaFnd(R + FndOff::QlimSldLt);
    // Socket.
    p.Bicchiere = i(FndOff::Bicchiere) == 1;
    p.TipoParete = i(FndOff::Tipoparete);
    p.BxB = i(FndOff::Ax_R_Aus);
    p.ByB = i(FndOff::Ay_Rp_Aus);
    p.HbB = i(FndOff::Ht_Hb_Aus);
    p.SB = i(FndOff::S);
    p.CopBic = f(FndOff::CopBic);
    p.GiuntoB = f(FndOff::GiuntoB);
    // The ultimate set's actions, then the rare, frequent, quasi-permanent.
    const std::array<std::size_t, 4> nBic{FndOff::NBic, FndOff::NBic_SleR, FndOff::NBic_SleF, FndOff::NBic_SleQp},
        tBic{FndOff::TBic, FndOff::TBic_SleR, FndOff::TBic_SleF, FndOff::TBic_SleQp},
        mBic{FndOff::MBic, FndOff::MBic_sleR, FndOff::MBic_sleF, FndOff::MBic_sleQp};
    for (std::size_t k = 0; k < 4; ++k) {
        p.NBic[k] = f(nBic[k]);
        p.TBic[k] = f(tBic[k]);
        p.MBic[k] = f(mBic[k]);
    }
    p.NsdOrB = f(FndOff::NsdOrB);
    p.NrdOrB = f(FndOff::NrdOrB);
    p.NsdVerXB = f(FndOff::NsdVerXB);
    p.NrdVerXB = f(FndOff::NrdVerXB);
    p.NsdVerYB = f(FndOff::NsdVerYB);
    p.NrdVerYB = f(FndOff::NrdVerYB);
    p.AfOri = f(FndOff::AfOri);
    p.AfVerX = f(FndOff::AfVerX);
    p.AfVerY = f(FndOff::AfVerY);
    p.CoeffSicB = f(FndOff::CoeffSicB);
    p.EsitoB = checkdata::FlagSuperata(R[FndOff::JEsitoB]);
    p.CodBSlu = R[FndOff::CodeErrorSlu_B];
    p.CodBRes = R[FndOff::CodeErrorRes_B];
    // Piles.
    p.NmaxCalcolo = f(FndPalo::NmaxCalcolo);
    p.Qb = f(FndPalo::CapacitaPortanteBase);
    p.Ql = f(FndPalo::CapacitaPortanteLaterale);
    p.Qu = f(FndPalo::CaricoLimitePalo);
    p.Efficienza = f(FndPalo::FattEffPalificata);
    p.CsQlim = f(FndPalo::CoeffSicCaricoLimite);
    p.TagliomaxH = f(FndPalo::TagliomaxH);
    p.Hult = f(FndPalo::Hult);
    p.CsHult = f(FndPalo::CoeffSicHult);
    p.CodQlim = R[FndPalo::CodeErrorCaricoLimite];
    p.CodHult = R[FndPalo::CodeErrorCaricoUltTrasv];
    p.NsdCritico = f(FndPalo::NsdCritico);
    p.Pk = f(FndPalo::PkCaricoCritico);
    p.CsCritico = f(FndPalo::csCaricoCritico);
    p.CodCritico = R[FndPalo::CodeErrorCaricocritico];
    p.Lambda = f(FndPalo::Lambda);
    p.Lc = f(FndPalo::Lcritica);
    p.Flessibile = R[FndPalo::PaloFlessibile] != 0;
    p.Kh = f(checks::ris_plinto::EsportazionePaloReali + 32);
    p.CopPalo = f(FndPalo::cop);
    p.PhX = f(FndPalo::PhX);
    p.PhY = f(FndPalo::PhY);
    p.MomPhX = f(FndPalo::MomPhX);
    p.MomPhY = f(FndPalo::MomPhY);
    p.StatoCinematicheTesta = R[FndPalo::testa_cinematica::Stato];
    p.DenominatoreCinematico = f(FndPalo::testa_cinematica::Denominatore);
    p.Cinematiche = checks::LeggiCinematichePalo(b);
    p.FiArmLong = R[FndPalo::FiArmLong];
    p.FiStaffe = R[FndPalo::FiStaffe];
    p.NumFerri = i(FndPalo::NumeroFerriLong);
    p.SezSlu = f(FndPalo::Sez_SLU_TA);
    p.Nsd = f(FndPalo::Nsd_Slu);
    p.MsdX = f(FndPalo::MsdX_Slu);
    p.MsdY = f(FndPalo::MsdY_Slu);
    p.NrdSlu = f(FndPalo::Nrd_Slu);
    p.MrdXSlu = f(FndPalo::MrdX_Slu);
    p.MrdYSlu = f(FndPalo::MrdY_Slu);
    p.CsSlu = f(FndPalo::CoeffSic_Slu);
    p.SigmaClsTA = f(FndPalo::Sigma_Cls);
    p.SigmaFeTA = f(FndPalo::Sigma_Fe);
    p.CodPF = R[FndPalo::CodeErrorPressoFlessione];
    p.CodTaglioPalo = R[FndPalo::CodeErrorTaglio];
    p.CodPFSld = R[FndPalo::CodeErrorPressoFlessione_SLD];
    p.SezSld = f(FndPalo::Sez_SLD);
    p.NsdSld = f(FndPalo::Nsd_Sld);
    p.MsdXSld = f(FndPalo::MsdX_Sld);
    p.MsdYSld = f(FndPalo::MsdY_Sld);
    p.NrdSld = f(FndPalo::Nrd_Sld);
    p.MrdXSld = f(FndPalo::MrdX_Sld);
    p.MrdYSld = f(FndPalo::MrdY_Sld);
    p.CsSld = f(FndPalo::CoeffSic_Sld);
    const std::size_t n = SezioniPaloFnd(R);
    for (std::size_t k = 0; k < n; ++k) {
        p.Z.push_back(f(FndPalo::SezioniZ + 4 * k));
        p.VsdXp.push_back(f(FndPalo::VsdX + 4 * k));
        p.VsdYp.push_back(f(FndPalo::VsdY + 4 * k));
        p.VrdP.push_back(f(FndPalo::Tau_Vrd + 4 * k));
        p.CsP.push_back(f(FndPalo::CsTaglio + 4 * k));
    }
    p.LZonaCritica = f(FndPalo::LunghZonaCritica);
    p.PassoCritico = f(FndPalo::PassoAsCerchZonaCritica);
    p.Passo = f(FndPalo::PassoAsCerch);
    p.LunghInf = i(FndPalo::LunghPaloINF);
    p.NumFerriInf = i(FndPalo::NumeroFerriLongINF);
    p.Inferiore = p.TipologiaPali == 1 && R[FndPalo::Arm_Long_Pali_Unif] == 0 && p.LunghInf > 0 && p.NumFerriInf > 0;
    if (p.Inferiore) {
        p.SezSluInf = f(FndPalo::Sez_SLU_TA_INF);
        p.NsdInf = f(FndPalo::Nsd_SluINF);
        p.MsdXInf = f(FndPalo::MsdX_SluINF);
        p.MsdYInf = f(FndPalo::MsdY_SluINF);
        p.NrdSluInf = f(FndPalo::Nrd_SluINF);
        p.MrdXSluInf = f(FndPalo::MrdX_SluINF);
        p.MrdYSluInf = f(FndPalo::MrdY_SluINF);
        p.CsSluInf = f(FndPalo::CoeffSic_SluINF);
        p.SezSldInf = f(FndPalo::SezSLD_INF);
        p.NsdSldInf = f(FndPalo::Nsd_SldINf);
        p.MsdXSldInf = f(FndPalo::MsdX_SldINF);
        p.MsdYSldInf = f(FndPalo::MsdY_SldINF);
        p.NrdSldInf = f(FndPalo::Nrd_SldINF);
        p.MrdXSldInf = f(FndPalo::MrdX_SldINF);
        p.MrdYSldInf = f(FndPalo::MrdY_SldINF);
        p.CsSldInf = f(FndPalo::CoeffSic_SldINF);
        for (std::size_t k = 0; k < 3; ++k) {
            p.NSleInf[k] = f(std::array{FndPalo::Nsd_SleRINF, FndPalo::Nsd_SleFINF, FndPalo::Nsd_SleQpINF}[k]);
            p.MxSleInf[k] = f(std::array{FndPalo::MsdX_SleRINF, FndPalo::MsdX_SleFINF, FndPalo::MsdX_SleQpINF}[k]);
            p.MySleInf[k] = f(std::array{FndPalo::MsdY_SleRINF, FndPalo::MsdY_SleFINF, FndPalo::MsdY_SleQpINF}[k]);
            p.SigmaCPInf[k] =
                f(std::array{FndPalo::SigmaCls_SleRINF, FndPalo::SigmaCls_SleFINF, FndPalo::SigmaCls_SleQpINF}[k]);
            p.SigmaSPInf[k] =
                f(std::array{FndPalo::SigmaFe_SleRINF, FndPalo::SigmaFe_SleFINF, FndPalo::SigmaFe_SleQpINF}[k]);
            p.CsSlePInf[k] = f(std::array{FndPalo::CoeffSicTens_SleRINF, FndPalo::CoeffSicTens_SleFINF,
                                          FndPalo::CoeffSicTens_SleQPINF}[k]);
            p.ZSleInf[k] = f(std::array{FndPalo::SezSLER_INF, FndPalo::SezSLEF_INF, FndPalo::SezSLEqp_INF}[k]);
        }
    }
    p.Compressione = TermineFnd(R + FndPalo::VerNsd, true);
    p.CompressioneSld = TermineFnd(R + FndPalo::VerNsdSld, true);
    {
        const uint8_t* q = R + FndPalo::QlimVertSld;
        for (std::size_t k = 0; k < 5; ++k)
            p.QlimSld[k] = CampoFnd<float>(q, 4 * k);
        p.QlimSldEseguita = q[20] != 0;
        p.CodQlimSld = q[21];
    }
    for (std::size_t k = 0; k < 3; ++k) {
        p.NSle[k] = f(std::array{FndPalo::Nsd_SleR, FndPalo::Nsd_SleF, FndPalo::Nsd_SleQp}[k]);
        p.MxSle[k] = f(std::array{FndPalo::MsdX_SleR, FndPalo::MsdX_SleF, FndPalo::MsdX_SleQp}[k]);
        p.MySle[k] = f(std::array{FndPalo::MsdY_SleR, FndPalo::MsdY_SleF, FndPalo::MsdY_SleQp}[k]);
        p.SigmaCP[k] = f(std::array{FndPalo::SigmaCls_SleR, FndPalo::SigmaCls_SleF, FndPalo::SigmaCls_SleQp}[k]);
        p.SigmaSP[k] = f(std::array{FndPalo::SigmaFe_SleR, FndPalo::SigmaFe_SleF, FndPalo::SigmaFe_SleQp}[k]);
        p.CsSleP[k] =
            f(std::array{FndPalo::CoeffSicTens_SleR, FndPalo::CoeffSicTens_SleF, FndPalo::CoeffSicTens_SleQP}[k]);
        p.ZSle[k] = f(std::array{FndPalo::SezSLER, FndPalo::SezSLEF, FndPalo::SezSLEqp}[k]);
        p.CodSleP[k] = R[FndPalo::CodeErrorSleRStatoTens + 2 * k];
        p.SlePalo[k] = p.CsSleP[k] != 0;
    }
    p.Micropalo = R[FndMic::Eseguita] != 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const uint8_t* e = R + FndMic::RisultSLE[k];
        auto& q = p.SleMicro[k];
        q.Eseguita = p.Micropalo && e[FndMic::E_Eseguita] != 0;
        q.Spessore = CampoFnd<float>(e, FndMic::E_Spes_Cam);
        q.N = CampoFnd<float>(e, FndMic::E_Nsd);
        q.M = CampoFnd<float>(e, FndMic::E_Msd);
        q.SigmaC = CampoFnd<float>(e, FndMic::E_SigmaCls);
        q.SigmaSMax = CampoFnd<float>(e, FndMic::E_SigmaAccMax);
        q.SigmaSMin = CampoFnd<float>(e, FndMic::E_SigmaAccMin);
        q.LimC = CampoFnd<float>(e, FndMic::SigmaLim_Cls);
        q.LimS = CampoFnd<float>(e, FndMic::SigmaLimAcc);
        q.Cs = CampoFnd<float>(e, FndMic::E_CoeffSic);
        q.Cod = e[FndMic::E_Codice];
    }
    p.DCamicia = f(FndMic::D_Cam);
    p.CsCapacitaMicro = f(FndMic::CoeffSicCapacita);
    p.TuboSlu = TuboFnd(R + FndMic::RisultSLU);
    p.TuboSld = TuboFnd(R + FndMic::RisultSLD);
    if (R[FndDom::Tenuto] != 0)
        for (auto [b, o] : {std::pair<TTuboMicropaloFnd*, std::size_t>{&p.TuboSlu, FndDom::Slu}, {&p.TuboSld, FndDom::Sld}}) {
            b->ConDominio = b->Eseguita;
            for (std::size_t k = 0; k < 10; ++k)
                b->Dominio_Sez_Comp[k] = CampoFnd<float>(R + o, 4 * k);
        }
    return p;
}

// ---------------------------------------------------------------------------
// The records of the run.

std::string MotivoRecordPlintiFnd(const nubrel::TInputMovra& m, std::vector<TPlintoFnd>* plinti)
{
    const std::string elementi = "dei plinti";
    const fs::path file = NomeFileTmpRel + ".Plinti";
    if (const auto st = StatoFileRecordVerifiche(m, ".Plinti", checkdata::plinto::Dimensione);
        st != TStatoRecordVerifiche::Validi)
        return MessaggioRecordVerifiche(st, elementi);
    std::error_code ec;
    const auto dim = fs::file_size(file, ec);
    if (dim == 0)
        return MessaggioRecordVerifiche(TStatoRecordVerifiche::Mancanti, elementi);
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> rec(checkdata::plinto::Dimensione);
    bool verificati = false;
    for (std::size_t r = 0; r < dim / checkdata::plinto::Dimensione; ++r) {
        if (!in.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(rec.size())))
            return MessaggioRecordVerifiche(TStatoRecordVerifiche::Danneggiati, elementi);
        // An outcome byte the run never writes: the record is not ours.
        if (rec[checkdata::plinto::Esito] > checkdata::EV_KO || rec[0] > 2)
            return MessaggioRecordVerifiche(TStatoRecordVerifiche::Danneggiati, elementi);
        TPlintoFnd p = LeggiPlintoFnd(rec, static_cast<int>(r + 1));
        // A record the run did not reach keeps its block unrun: nothing of
        // it may be printed as a check.
        if (!p.Eseguito || p.Tipo < 1 || p.Tipo > 13)
            continue;
        verificati = true;
        if (plinti)
            plinti->push_back(std::move(p));
    }
    if (!verificati)
        return "Verifiche dei plinti non eseguite: nessun plinto ne riporta i risultati.";
    return {};
}

// ---------------------------------------------------------------------------
// Text and table helpers of the annex.

std::string NumFnd(double v) { return NumeroDueDecimaliFnd(v); }

std::string Num0Fnd(double v) { return InteroVer(v); }
std::string IntFnd(int32_t v) { return FormatoRel("%d", v); }
std::string EsitoFnd(bool ok) { return ok ? "V" : "NV"; }
// A safety factor as printed: "-" for a factor of no demand (the run
// stores 10,000) or one no check produced.
std::string CsFnd(float s)
{
    if (std::isnan(s))
        return "-";
    return s >= 9999.0f ? "-" : NumFnd(s);
}

void LineaFnd(const std::string& t, bool grassetto = false, int allineamento = 3)
{
    StampaRigaFormattata(t, grassetto, allineamento);
}
void LegendaFnd(std::initializer_list<const char*> righe)
{
    for (const char* r : righe)
        StampaRigaFormattata(r, false, 3);
}

// A legend whose quantities are grouped under a name ("Azioni Sollecitanti :
// NSd : ..." and below it "MSdX : ..."): the colon of the inner column sits
// on a stop of its own, far enough from the names for the widest symbol,
// so that the lines of a group keep their colons in one column whatever the
// symbol's width (on the default stops MRdX, wider than MSdX, passed the
// stop and put its colon one stop further). The stops before it are the
// default ones the other lines of the legend use, set explicitly because a
// stop of the paragraph clears the default ones on its left.
constexpr float kStopNomiLegendaFnd = 3.81f;   // the third default stop, 2160 twips
constexpr float kStopSimboliLegendaFnd = 5.5f;
void LegendaGruppiFnd(std::initializer_list<const char*> righe)
{
    for (const char* r : righe) {
        for (const float t : {1.27f, 2.54f, kStopNomiLegendaFnd, kStopSimboliLegendaFnd})
            vantor::Rtf_AggiungiTab(t, 0);
        StampaRigaFormattata(r, false, 3);
        vantor::Rtf_CancellaTab();
    }
}

// The chapter's tables: at the table size, the first column bold.
constexpr TStileTabellaRel StileFnd{true};

// A table written from its header and rows, opened only when it has rows to
// show (its heading and legend come first through `apri`). The row is the
// table's own: header rows written over the column heads (`prima`) and rows
// written between the others (the domain of a micropile) fill it too.
class TTabellaFnd : public TTabellaRigaRel {
public:
    TTabellaFnd(std::vector<int> larghezze, std::vector<std::string> intestazione, bool gen = false)
        : TTabellaRigaRel(ColonneRel(larghezze), StileFnd), larghezze_(std::move(larghezze)),
          intestazione_(std::move(intestazione)), gen_(gen)
    {
    }
    void Riga(const std::vector<std::string>& celle)
    {
        Apri();
        ScriviCelle(celle, false);
    }
    // Opens the table; `prima` writes header rows above the column heads.
    void Apri(const std::function<void(TTabellaRigaRel&)>& prima = {})
    {
        if (Aperta())
            return;
        TTabellaRigaRel::Apri();
        if (prima)
            prima(*this);
        ScriviCelle(intestazione_, true);
    }

private:
    void ScriviCelle(const std::vector<std::string>& celle, bool intest)
    {
        auto& riga = static_cast<TTabellaRigaRel&>(*this);
        for (std::size_t c = 0; c < larghezze_.size(); ++c)
            riga[c] = c < celle.size() ? celle[c] : std::string();
        if (!intest)
            AdattaCelleAColonneFnd(riga, larghezze_);
        Scrivi(intest, false, gen_ && intest);
    }
    std::vector<int> larghezze_;
    std::vector<std::string> intestazione_;
    bool gen_ = false;
};

struct TContestoFnd {
    const nubrel::TInputMovra& M;
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
    bool Slv = true;         // the ultimate state of the seismic codes: life safety
    bool SldRichiesto = false;
    bool TensioniAmmissibili = false; // the project's method: the records hold stresses, not resistances
    bool Tensioni[3] = {}, Fessure[3] = {};
    bool TipoInfisso = false, ArmaturaUniforme = true;
    bool ForzeCinematiche = false;   // the kinematic actions on the piles asked
    float CsMinQlim = 1;
    std::vector<TPlintoFnd> Plinti;

    explicit TContestoFnd(const nubrel::TInputMovra& m) : M(m)
    {
        Normativa = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
        Slv = Normativa == vantor::TNormativa::DM2008 || Normativa == vantor::TNormativa::DM2018;
        TensioniAmmissibili = m.DatiGenModello.StrutturaDatiGenerali.Codici.MetodoVerifica != 0;
        const auto& pr = checkdata::PreferenzeVerifiche();
        SldRichiesto = Slv && pr.Sld.EseguiResistenza;
        const uint8_t* b = pr.Plinti.b;
        const std::size_t blocchi[3] = {FndPref::Sle_Rara, FndPref::Sle_Freq, FndPref::Sle_Perm};
        for (std::size_t k = 0; k < 3; ++k) {
            Tensioni[k] = b[blocchi[k] + FndPref::TensioniEse] != 0;
            Fessure[k] = b[blocchi[k] + FndPref::Fessurazione] != 0;
        }
        TipoInfisso = b[FndPref::Slu_TipoPalo] != 0;
        ForzeCinematiche = b[FndPref::Slu_ComputaForzeCinematiche] != 0;
        ArmaturaUniforme = b[FndPref::Palo_ArmUniforme] != 0;
        float cs = 0;
        std::memcpy(&cs, b + FndPref::Slu_CoeffSic_QlimV_Pali, sizeof cs);
        CsMinQlim = cs > 0 && std::isfinite(cs) ? cs : 1.0f;
    }
    // The plinths of the ticked storeys whose kind `tipo` accepts.
    template <class F>
    std::vector<const TPlintoFnd*> Scegli(F tipo) const
    {
        std::vector<const TPlintoFnd*> v;
        for (const auto& p : Plinti)
            if (tipo(p) && PianoStampato(p.Piano))
                v.push_back(&p);
        return v;
    }
    const vantor2::TTipologiaPlinti* Tipologia(const TPlintoFnd& p) const
    {
        if (p.NumTipo < 1 || p.NumTipo > M.EditorTipologiePlinti.numTipi())
            return nullptr;
        return &M.EditorTipologiePlinti.getTipo(p.NumTipo);
    }
    std::string NomeCls(const TPlintoFnd& p) const
    {
        const auto* t = Tipologia(p);
        return t && t->NumMatCls >= 1 && t->NumMatCls <= 10 ? M.EditorMateriali.Cls(t->NumMatCls).Nome : "-";
    }
    std::string NomeAcciaio(const TPlintoFnd& p) const
    {
        const auto* t = Tipologia(p);
        return t && t->NumMatAcc >= 1 && t->NumMatAcc <= 10 ? M.EditorMateriali.AcciaioArm(t->NumMatAcc).Nome : "-";
    }
    std::string NomeAcciaioCarpenteria(const TPlintoFnd& p) const
    {
        const auto* t = Tipologia(p);
        if (!t || t->NumMatAccCarp < 1 || t->NumMatAccCarp > 10)
            return "-";
        return M.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, t->NumMatAccCarp).Nome;
    }
    std::string NomeColonna(const TPlintoFnd& p) const
    {
        const auto& c = *M.ColonneStratigrafiche;
        return p.Colonna >= 1 && p.Colonna <= c.numColonne() ? c.getColonna(p.Colonna).Nome : "-";
    }
    int LunghezzaPalo(const TPlintoFnd& p) const
    {
        const auto* t = Tipologia(p);
        return t ? t->LunghezzaPalo : 0;
    }
    bool Iniettato(const TPlintoFnd& p) const
    {
        const auto* t = Tipologia(p);
        return t && t->CategoriaPalo == vantor2::TTipologiaPlinti::PaloResina;
    }
    std::string TitoloUltimo() const
    {
        return Slv ? "Verifiche Stati Limite Salvaguardia della Vita" : "Verifiche Stati Limite Ultimi";
    }
};

std::string DescrizioneTipologia(const TPlintoFnd& p)
{
    std::string t;
    DescriviTipoPlinto(p.Tipo, p.TipologiaPali, t);
    return t;
}

// The plinth's identifier in the pile tables: the fixed line of a plinth
// under a node, the number of its first pile otherwise.
std::string FiloPaloFnd(const TPlintoFnd& p) { return IntFnd(p.Origine == 0 ? p.Elemento : p.PrimoPalo); }

const char* NomeCombinazioneFnd(std::size_t k)
{
    return k == 0 ? "Caratteristica" : k == 1 ? "Frequente" : "Q. Perm.";
}

// ---------------------------------------------------------------------------
// The plinth chapter.

void GeometriaSuPaliFnd(const TContestoFnd& c)
{
    const auto v = c.Scegli([](const TPlintoFnd& p) { return p.SuPali(); });
    if (v.empty())
        return;
    LineaFnd("PLINTI SU PALI", false, 2);
    RigaVuota();
    LineaFnd("- Caratteristiche geometriche dei plinti e caratteristiche generali -", true, 2);
    RigaVuota();
    LegendaFnd({"D\t\tdiametro palo", "R\t\trisega zattera di fondazione", "Ra\t\traggio interasse pali",
                "Hc\t\taltezza zattera di fondazione", "L\t\tlunghezza palo", "Ecc. X\t\teccentricità lungo X",
                "Ecc. Y\t\teccentricità lungo Y",
                "Mat. Cls\t\ttipo di cls (vedi par. \"Procedure di Verifica degli elementi - Elementi in C.A.\")",
                "Mat. Barre\ttipo di acciaio delle barre (vedi par. \"Procedure di Verifica degli elementi - Elementi "
                "in C.A.\")",
                "Col. strat.\tcolonna stratigrafica assegnata al plinto (vedi par. \"Elenco e caratteristiche delle "
                "colonne stratigrafiche\")"});
    RigaVuota();
    TTabellaFnd t({850, 500, 800, 800, 800, 800, 800, 800, 800, 900, 1000, 1000},
                  {"Plinto n°", "Filo", "D [cm]", "R [cm]", "Ra [cm]", "Hc [cm]", "L [cm]", "Ecc. X [cm]",
                   "Ecc. Y [cm]", "Mat. Cls", "Mat. Barre", "Col. strat."});
    for (const auto* p : v)
        t.Riga({IntFnd(p->Numero), IntFnd(p->Elemento), NumFnd(2.0 * p->Ay_Rp), IntFnd(p->Ax_R), IntFnd(p->Bx_Ra),
                IntFnd(p->Hc), IntFnd(c.LunghezzaPalo(*p)), NumFnd(-p->PianoX), NumFnd(-p->PianoY), c.NomeCls(*p),
                c.NomeAcciaio(*p), c.NomeColonna(*p)});
    t.Chiudi();
    RigaVuota();
}

void GeometriaDirettiFnd(const TContestoFnd& c)
{
    const auto v = c.Scegli([](const TPlintoFnd& p) { return p.Diretto(); });
    if (v.empty())
        return;
    LineaFnd("PLINTI DIRETTI", false, 2);
    RigaVuota();
    LineaFnd("- Caratteristiche geometriche dei plinti e caratteristiche generali -", true, 2);
    RigaVuota();
    LegendaFnd({"Bx\t\tcorpo del plinto in direzione x", "By\t\tcorpo del plinto in direzione y",
                "Hc\t\taltezza corpo plinto", "Ecc. X\t\teccentricità lungo X", "Ecc. Y\t\teccentricità lungo Y",
                "Mat. Cls\t\ttipo di cls (vedi par. \"Procedure di Verifica degli elementi - Elementi in C.A.\")",
                "Mat. Barre\ttipo di acciaio delle barre (vedi par. \"Procedure di Verifica degli elementi - Elementi "
                "in C.A.\")",
                "Col. strat.\tcolonna stratigrafica assegnata al plinto (vedi par. \"Elenco e caratteristiche delle "
                "colonne stratigrafiche\")"});
    RigaVuota();
    TTabellaFnd t({850, 500, 700, 700, 700, 800, 800, 900, 1000, 1000},
                  {"Plinto n°", "Filo", "Bx [cm]", "By [cm]", "Hc [cm]", "Ecc. X [cm]", "Ecc. Y [cm]", "Mat. Cls",
                   "Mat. Barre", "Col. strat."});
    for (const auto* p : v)
        t.Riga({IntFnd(p->Numero), IntFnd(p->Elemento), IntFnd(p->Bx_Ra), IntFnd(p->By), IntFnd(p->Hc),
                NumFnd(-p->PianoX), NumFnd(-p->PianoY), c.NomeCls(*p), c.NomeAcciaio(*p), c.NomeColonna(*p)});
    t.Chiudi();
    RigaVuota(2);
}

// The largest loads of the piles of each cap and the largest soil pressure
// under each direct footing, as the run kept them.
void AzioniFnd(const TContestoFnd& c)
{
    const auto pali = c.Scegli([](const TPlintoFnd& p) { return p.SuPali(); });
    if (!pali.empty()) {
        LineaFnd("- Reazioni massime sui pali -", true, 2);
        RigaVuota();
        LegendaFnd({"Nmax\t\t: sforzo normale massimo sul palo più caricato;",
                    "Hmax\t\t: azione orizzontale massima in testa al palo;"});
        if (c.SldRichiesto)
            LegendaFnd({"Nmax SLD\t: sforzo normale massimo sul palo più caricato per le combinazioni SLD;"});
        RigaVuota();
        std::vector<int> larg = {850, 500, 1600, 1200, 1200};
        std::vector<std::string> intest = {"Plinto n°", "Filo", "Tipologia", c.Slv ? "Nmax SLV [daN]" : "Nmax SLU [daN]",
                                           c.Slv ? "Hmax SLV [daN]" : "Hmax SLU [daN]"};
        if (c.SldRichiesto) {
            larg.push_back(1200);
            intest.push_back("Nmax SLD [daN]");
        }
        TTabellaFnd t(larg, intest);
        for (const auto* p : pali) {
            std::vector<std::string> r = {IntFnd(p->Numero), IntFnd(p->Elemento), DescrizioneTipologia(*p),
                                          NumFnd(p->NmaxCalcolo), NumFnd(p->TagliomaxH)};
            if (c.SldRichiesto)
                r.push_back(p->FcdSld > 0 ? NumFnd(p->KtMaxSld) : "-");
            t.Riga(r);
        }
        t.Chiudi();
        RigaVuota();
    }
    bool scritto = false;
    for (const auto& p : c.Plinti) {
        if (!p.Diretto())
            continue;
        scritto = true;
        LineaFnd(FormatoRel("Plinto n°%d", p.Numero), true);
        if (c.Slv)
            LineaFnd(FormatoRel("La pressione massima per la combinazione SLV sul terreno è pari a %.2f daN/cm²",
                                p.KtMax));
        else
            LineaFnd(FormatoRel("La pressione massima sul terreno è pari a %.2f daN/cm²", p.KtMax));
        RigaVuota();
    }
    if (scritto)
        RigaVuota();
}

// ---------------------------------------------------------------------------
// The actions of every load combination: what the structure brings to each
// plinth, the pile reactions, the actions at the base of a direct footing.

enum TTabellaAzioniFnd { TabPlintoFnd, TabPaliFnd, TabBaseFnd, TabMaxPlintoFnd, TabMaxPaliFnd };

std::string TitoloAzioniFnd(TTabellaAzioniFnd t, int famiglia, vantor::TNormativa normativa)
{
    // The pile tables of the service families spell "di Esercizio"; the
    // others keep the elided form, but the base table's rare family.
    const bool di = t == TabPaliFnd;
    const bool massimi = t == TabMaxPlintoFnd || t == TabMaxPaliFnd;
    switch (famiglia) {
    case checks::FamSluA1:
        if (normativa == vantor::TNormativa::Eurocodici)
            return "Stato Limite Ultimo - A1";
        if (normativa == vantor::TNormativa::DM2008 || (t != TabBaseFnd && !massimi))
            return "Stato Limite Salvaguardia della Vita - A1";
        return "Stato Limite Ultimo - A1";
    case checks::FamSleR:
        return t == TabPlintoFnd || t == TabMaxPlintoFnd ? "Stato Limite d\u2019Esercizio - Caratteristiche"
                                                         : "Stato Limite di Esercizio - Caratteristiche";
    case checks::FamSleF:
        return di ? "Stato Limite di Esercizio - Frequenti" : "Stato Limite d\u2019Esercizio - Frequenti";
    case checks::FamSleQp:
        return di ? "Stato Limite di Esercizio - Quasi Permanenti"
                  : "Stato Limite d\u2019Esercizio - Quasi Permanenti";
    case checks::FamSluA2:
        return normativa == vantor::TNormativa::DM2008 ? "Stato Limite Salvaguardia della Vita - A2" : "Stato Limite Ultimo - A2";
    case checks::FamSldA1: return "Stato Limite di Danno - A1";
    case checks::FamSldA2: return "Stato Limite di Danno - A2";
    default: return "";
    }
}

// A title row: one text across the table.
void RigaTitoloAzioniFnd(TTabellaRigaRel& t, int colonne, const std::string& testo)
{
    t.Svuota();
    t[0] = testo;
    t.Unisci(0, static_cast<std::size_t>(std::max(colonne - 1, 0)));
    t.Scrivi(true, true, true);
    t.Svuota();
}

// A table of the actions per combination, opened at its first plinth with
// the family's title, "Sollecitazioni" and the column headings.
constexpr int kLarghezzaColonnaAzioniFnd = 1000;
class TTabellaAzioniFnd2 : public TTabellaRigaRel {
public:
    TTabellaAzioniFnd2(std::string titolo, std::vector<std::string> intest)
        : TTabellaRigaRel(ColonneRel(std::vector<int>(intest.size(), kLarghezzaColonnaAzioniFnd)), StileFnd),
          titolo_(std::move(titolo)), intest_(std::move(intest))
    {
    }
    void Apri()
    {
        if (Aperta())
            return;
        TTabellaRigaRel::Apri();
        const int n = static_cast<int>(intest_.size());
        RigaTitoloAzioniFnd(*this, n, titolo_);
        RigaTitoloAzioniFnd(*this, n, "Sollecitazioni");
        ScriviCelle(intest_, true);
    }
    void Riga(const std::vector<std::string>& celle)
    {
        Apri();
        ScriviCelle(celle, false);
    }
    void Testo(const std::string& t)
    {
        Apri();
        RigaTitoloAzioniFnd(*this, static_cast<int>(intest_.size()), t);
    }

private:
    void ScriviCelle(const std::vector<std::string>& celle, bool intest)
    {
        auto& riga = static_cast<TTabellaRigaRel&>(*this);
        riga.Svuota();
        for (std::size_t c = 0; c < intest_.size(); ++c)
            riga[c] = c < celle.size() ? celle[c] : std::string();
        if (!intest)
            AdattaCelleAColonneFnd(riga, std::vector<int>(intest_.size(), kLarghezzaColonnaAzioniFnd));
        Scrivi(intest, false, false);
    }
    std::string titolo_;
    std::vector<std::string> intest_;
};

// A line of the chapter before the tables: a notice when a family held
// more combinations than the record keeps.
void AvvisoTroncateFnd(const TContestoFnd& c, int famiglia)
{
    for (const auto& p : c.Plinti)
        if (PianoStampato(p.Piano) && p.Azioni[static_cast<std::size_t>(famiglia)].troncata)
            LineaFnd(FormatoRel("Plinto n°%d: riportate le prime %d combinazioni di carico.", p.Numero,
                                static_cast<int>(checks::ris_plinto::azioni::MaxCombinazioni)));
}

// The column's actions on each plinth (every kind but the lone pile).
void StampaSollecitazioniPlintoPerCondizione(const TContestoFnd& c, int famiglia)
{
    AvvisoTroncateFnd(c, famiglia);
    ImpostaCarattereTabelle();
    {
        TTabellaAzioniFnd2 t(TitoloAzioniFnd(TabPlintoFnd, famiglia, c.Normativa),
                             {"Plinto n°", "Filo", "C. Car. n°", "N [daN]", "Mx [daNm]", "My [daNm]", "Tx [daN]",
                              "Ty [daN]"});
        for (const auto& p : c.Plinti) {
            if (!(p.SuPali() || p.Diretto()))
                continue;
            t.Apri();
            if (!PianoStampato(p.Piano))
                continue;
            const auto& a = p.Azioni[static_cast<std::size_t>(famiglia)];
            for (std::size_t k = 0; k < a.conteggio; ++k) {
                const auto& q = a.combinazioni[k];
                t.Riga({k == 0 ? IntFnd(p.Numero) : "", k == 0 ? IntFnd(p.Elemento) : "",
                        IntFnd(static_cast<int32_t>(k + 1)), NumFnd(q.N), NumFnd(q.Mx), NumFnd(q.My),
                        NumFnd(q.Tx), NumFnd(q.Ty)});
            }
        }
    }
    ImpostaCarattereTesto();
    RigaVuota();
}

// The largest pile load of a family, with its sign (the last of equal
// magnitude wins).
float ReazioneMassimaPali(const checks::TAzioniCombinazioniPlinto& a, int n)
{
    float v = a.combinazioni.empty() ? 0.0f : std::fabs(a.combinazioni[0].Ktp[0]);
    for (const auto& q : a.combinazioni)
        for (int j = 0; j < n && j < static_cast<int>(q.Ktp.size()); ++j)
            if (std::fabs(q.Ktp[static_cast<std::size_t>(j)]) >= std::fabs(v))
                v = q.Ktp[static_cast<std::size_t>(j)];
    return v;
}

void RigaMomentoCalcoloPaliFnd(TTabellaAzioniFnd2& t, const TPlintoFnd& p, int famiglia, int n);

// Each pile's load and head moments, combination by combination, then the
// design moment of the cap.
void StampaReazioniPaliPerCondizione(const TContestoFnd& c, int famiglia)
{
    AvvisoTroncateFnd(c, famiglia);
    ImpostaCarattereTabelle();
    {
        TTabellaAzioniFnd2 t(TitoloAzioniFnd(TabPaliFnd, famiglia, c.Normativa),
                             {"Plinto n°", "Filo", "Palo", "X", "Y", "Cond.", "N [daN]", "Mx [daNm]", "My [daNm]",
                              "Tx [daN]", "Ty [daN]"});
        const bool paloOgniRiga = famiglia == checks::FamSluA2 || famiglia == checks::FamSldA2;
        for (const auto& p : c.Plinti) {
            if (!p.SuPali())
                continue;
            t.Apri();
            if (!PianoStampato(p.Piano))
                continue;
            const int n = checks::NumeroPaliTipoPlinto(p.Tipo);
            std::vector<checks::TPuntoPalo> pos(8);
            checks::CalcolaPosizioniPaliPlinto(p.Tipo, pos, p.Bx_Ra);
            const auto& a = p.Azioni[static_cast<std::size_t>(famiglia)];
            bool prima = true;
            for (int j = 1; j <= n && j < static_cast<int>(pos.size()); ++j)
                for (std::size_t k = 0; k < a.conteggio; ++k) {
                    const auto& q = a.combinazioni[k];
                    const std::size_t i = static_cast<std::size_t>(j - 1);
                    const auto& pj = pos[static_cast<std::size_t>(j)];
                    t.Riga({prima ? IntFnd(p.Numero) : "", prima ? IntFnd(p.Elemento) : "",
                            k == 0 || paloOgniRiga ? IntFnd(j) : "",
                            p.Tipo == 1 ? "-" : SenzaSegnoZeroRel(FormatoRel("%1.0f", pj.x)),
                            p.Tipo == 1 ? "-" : SenzaSegnoZeroRel(FormatoRel("%1.0f", pj.y)),
                            IntFnd(static_cast<int32_t>(k + 1)),
                            NumFnd(q.Ktp[i]), NumFnd(q.MomPli[i][1]), NumFnd(q.MomPli[i][0]), NumFnd(q.Tx / n),
                            NumFnd(q.Ty / n)});
                    prima = false;
                }
            if (p.Tipo >= 2)
                RigaMomentoCalcoloPaliFnd(t, p, famiglia, n);
        }
    }
    ImpostaCarattereTesto();
    RigaVuota();
}

// The largest of a set of values by magnitude, with its sign, and the
// combination (from 1) that gives it; of equal magnitudes the last one.
// `valore` is false when the family has no combination: nothing to print.
struct TMassimoFnd {
    bool valido = false;
    float valore = 0;
    int combinazione = 0;
};

template <class F>
TMassimoFnd AzioneMassimaPlinto(const checks::TAzioniCombinazioniPlinto& a, F valore)
{
    TMassimoFnd m;
    for (std::size_t k = 0; k < a.conteggio && k < a.combinazioni.size(); ++k) {
        const float v = valore(a.combinazioni[k]);
        if (!m.valido || std::fabs(v) >= std::fabs(m.valore)) {
            m.valido = true;
            m.valore = v;
            m.combinazione = static_cast<int>(k + 1);
        }
    }
    return m;
}

// A value and its combination in two cells; "-" in both for a family
// without combinations (not computed is not zero).
void CelleMassimoFnd(std::vector<std::string>& r, const TMassimoFnd& m, float divisore = 1)
{
    r.push_back(m.valido ? NumFnd(m.valore / divisore) : "-");
    r.push_back(m.valido ? IntFnd(m.combinazione) : "-");
}

// The largest action of each component on each plinth (every kind but
// the lone pile), with the combination that gives it.
void StampaSollecitazioniMassimePlinto(const TContestoFnd& c, int famiglia)
{
    AvvisoTroncateFnd(c, famiglia);
    ImpostaCarattereTabelle();
    {
        TTabellaAzioniFnd2 t(TitoloAzioniFnd(TabMaxPlintoFnd, famiglia, c.Normativa),
                             {"Plinto n°", "Filo", "N [daN]", "Cond max", "Mx [daNm]", "Cond max", "My [daNm]",
                              "Cond max", "Tx [daN]", "Cond max", "Ty [daN]", "Cond max"});
        for (const auto& p : c.Plinti) {
            if (!(p.SuPali() || p.Diretto()))
                continue;
            t.Apri();
            if (!PianoStampato(p.Piano))
                continue;
            const auto& a = p.Azioni[static_cast<std::size_t>(famiglia)];
            using Q = checks::TAzioniCombinazioniPlinto::TCombinazione;
            std::vector<std::string> r = {IntFnd(p.Numero), IntFnd(p.Elemento)};
            CelleMassimoFnd(r, AzioneMassimaPlinto(a, [](const Q& q) { return q.N; }));
            CelleMassimoFnd(r, AzioneMassimaPlinto(a, [](const Q& q) { return q.Mx; }));
            CelleMassimoFnd(r, AzioneMassimaPlinto(a, [](const Q& q) { return q.My; }));
            CelleMassimoFnd(r, AzioneMassimaPlinto(a, [](const Q& q) { return q.Tx; }));
            CelleMassimoFnd(r, AzioneMassimaPlinto(a, [](const Q& q) { return q.Ty; }));
            t.Riga(r);
        }
    }
    ImpostaCarattereTesto();
    RigaVuota();
}

// The design moment of a cap's tie from its largest pile reaction: the
// service tables take the ultimate loads, the tie is designed for those.
void RigaMomentoCalcoloPaliFnd(TTabellaAzioniFnd2& t, const TPlintoFnd& p, int famiglia, int n)
{
    const bool propria =
        famiglia == checks::FamSluA2 || famiglia == checks::FamSldA1 || famiglia == checks::FamSldA2;
    const auto& ar = p.Azioni[static_cast<std::size_t>(propria ? famiglia : int(checks::FamSluA1))];
    const float R = ReazioneMassimaPali(ar, n);
    t.Testo(FormatoRel("Max reazione pali = %.2f daN; Luce = %d cm; Momento di calcolo = %.2f daNm", R + 0.0,
                       p.Bx_Ra, p.Bx_Ra * static_cast<double>(R) / 100 + 0.0));
}

// The largest load and head moments of each pile of every cap, with their
// combinations, and the cap's share of the shears; then the design moment.
void StampaReazioniMassimePali(const TContestoFnd& c, int famiglia)
{
    bool esiste = false;
    for (const auto& p : c.Plinti)
        esiste = esiste || p.SuPali();
    if (esiste && famiglia == checks::FamSluA1) {
        RigaVuota(2);
        LineaFnd("- Reazioni massime sui pali per la condizione di carico massima -", true, 2);
        RigaVuota();
    }
    AvvisoTroncateFnd(c, famiglia);
    ImpostaCarattereTabelle();
    {
        TTabellaAzioniFnd2 t(TitoloAzioniFnd(TabMaxPaliFnd, famiglia, c.Normativa),
                             {"Plinto n°", "Filo", "Palo", "X", "Y", "N [daN]", "Cond max", "Mx [daNm]", "Cond max",
                              "My [daNm]", "Cond max", "Tx [daN]", "Cond max", "Ty [daN]", "Cond max"});
        for (const auto& p : c.Plinti) {
            if (!p.SuPali())
                continue;
            t.Apri();
            if (!PianoStampato(p.Piano))
                continue;
            const int n = checks::NumeroPaliTipoPlinto(p.Tipo);
            std::vector<checks::TPuntoPalo> pos(8);
            checks::CalcolaPosizioniPaliPlinto(p.Tipo, pos, p.Bx_Ra);
            const auto& a = p.Azioni[static_cast<std::size_t>(famiglia)];
            using Q = checks::TAzioniCombinazioniPlinto::TCombinazione;
            const auto tx = AzioneMassimaPlinto(a, [](const Q& q) { return q.Tx; });
            const auto ty = AzioneMassimaPlinto(a, [](const Q& q) { return q.Ty; });
            for (int j = 1; j <= n && j < static_cast<int>(pos.size()); ++j) {
                const auto i = static_cast<std::size_t>(j - 1);
                const auto& pj = pos[static_cast<std::size_t>(j)];
                std::vector<std::string> r = {j == 1 ? IntFnd(p.Numero) : "", j == 1 ? IntFnd(p.Elemento) : "",
                                              IntFnd(j),
                                              p.Tipo == 1 ? "-" : SenzaSegnoZeroRel(FormatoRel("%1.0f", pj.x)),
                                              p.Tipo == 1 ? "-" : SenzaSegnoZeroRel(FormatoRel("%1.0f", pj.y))};
                CelleMassimoFnd(r, AzioneMassimaPlinto(a, [i](const Q& q) { return q.Ktp[i]; }));
                CelleMassimoFnd(r, AzioneMassimaPlinto(a, [i](const Q& q) { return q.MomPli[i][1]; }));
                CelleMassimoFnd(r, AzioneMassimaPlinto(a, [i](const Q& q) { return q.MomPli[i][0]; }));
                CelleMassimoFnd(r, tx, static_cast<float>(n));
                CelleMassimoFnd(r, ty, static_cast<float>(n));
                t.Riga(r);
            }
            if (p.Tipo >= 2)
                RigaMomentoCalcoloPaliFnd(t, p, famiglia, n);
        }
    }
    ImpostaCarattereTesto();
    RigaVuota();
}

// The resultant at the base of each direct footing, with its eccentricities.
void StampaSollecitazioniBasePlinto(const TContestoFnd& c, int famiglia)
{
    const auto diretti = c.Scegli([](const TPlintoFnd& p) { return p.Diretto(); });
    bool esiste = false;
    for (const auto& p : c.Plinti)
        esiste = esiste || p.Diretto();
    if (esiste && famiglia == checks::FamSluA1) {
        LineaFnd("- Sollecitazioni sulla base del plinto per ogni condizione di carico -", true, 2);
        RigaVuota();
    }
    AvvisoTroncateFnd(c, famiglia);
    ImpostaCarattereTabelle();
    {
        TTabellaAzioniFnd2 t(TitoloAzioniFnd(TabBaseFnd, famiglia, c.Normativa),
                             {"Plinto n°", "Filo", "C.Car. n°", "N [daN]", "Mx [daNm]", "My [daNm]", "Tx [daN]",
                              "Ty [daN]", "Ex [cm]", "Ey [cm]"});
        if (esiste)
            t.Apri();
        for (const auto* p : diretti) {
            if (p->CodeErrorSlu == 38) {
                t.Testo("Dimensione plinto non compatibile con le dimensioni del bicchiere assegnata");
                continue;
            }
            const auto& a = p->Azioni[static_cast<std::size_t>(famiglia)];
            for (std::size_t k = 0; k < a.conteggio; ++k) {
                const auto& v = a.combinazioni[k].base;
                t.Riga({k == 0 ? IntFnd(p->Numero) : "", k == 0 ? IntFnd(p->Elemento) : "",
                        IntFnd(static_cast<int32_t>(k + 1)), NumFnd(v[0]), NumFnd(v[4] / 100.0),
                        NumFnd(v[5] / 100.0), NumFnd(v[6]), NumFnd(v[7]), SenzaSegnoZeroRel(FormatoRel("%1.0f", v[2])),
                        SenzaSegnoZeroRel(FormatoRel("%1.0f", v[3]))});
            }
        }
    }
    ImpostaCarattereTesto();
    RigaVuota();
}

// The tables of every family in the chapter's order.
void AzioniPerCombinazioneFnd(const TContestoFnd& c, bool perCondizione)
{
    const bool solo2 = static_cast<bool>(checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2);
    const bool a2 = c.Slv && !solo2;
    auto famiglie = [&](void (*w)(const TContestoFnd&, int), bool titoli) {
        if (titoli) {
            LineaFnd(c.Slv ? "Inviluppo SLV" : "Inviluppo SLU", true);
            RigaVuota();
        }
        w(c, checks::FamSluA1);
        if (a2)
            w(c, checks::FamSluA2);
        RigaVuota();
        if (c.SldRichiesto) {
            if (titoli) {
                LineaFnd("Inviluppo SLD", true);
                RigaVuota();
            }
            w(c, checks::FamSldA1);
            if (!solo2)
                w(c, checks::FamSldA2);
            RigaVuota();
        }
        if (titoli) {
            LineaFnd("Inviluppo SLE", true);
            RigaVuota();
        }
        w(c, checks::FamSleR);
        w(c, checks::FamSleF);
        w(c, checks::FamSleQp);
        RigaVuota();
    };
    bool suPali = false;
    for (const auto& p : c.Plinti)
        suPali = suPali || p.SuPali();
    if (perCondizione) {
        LineaFnd("- Sollecitazioni trasmesse dalla struttura al plinto -", true, 2);
        RigaVuota();
        famiglie(StampaSollecitazioniPlintoPerCondizione, true);
        if (suPali) {
            LineaFnd("- Reazioni massime sui pali per tutte le condizioni -", true, 2);
            RigaVuota();
            famiglie(StampaReazioniPaliPerCondizione, false);
        }
    } else {
        // Only the most stressed condition asked: the largest actions of
        // each plinth and of each pile, with the combinations that give them.
        LineaFnd("- Sollecitazioni massime trasmesse dalla struttura al plinto -", true, 2);
        RigaVuota();
        famiglie(StampaSollecitazioniMassimePlinto, true);
        famiglie(StampaReazioniMassimePali, false);
    }
    bool diretti = false;
    for (const auto& p : c.Plinti)
        diretti = diretti || p.Diretto();
    if (diretti)
        famiglie(StampaSollecitazioniBasePlinto, false);
}

void LegendaPressoflessioneFnd(bool conN)
{
    LegendaFnd({"Azioni Sollecitanti:", "    - Msd\t\t: Momento Flettente sollecitante di calcolo;"});
    if (conN)
        LegendaFnd({"    - Nsd\t\t: Sforzo Normale sollecitante di calcolo;"});
    LegendaFnd({"Azioni Resistenti:", "    - Mrd\t\t: Momento Flettente resistenze di calcolo"});
    if (conN)
        LegendaFnd({"    - Nrd\t\t: Sforzo Normale Resistente;"});
    LegendaFnd({"B\t\t: base della sezione;", "H\t\t: altezza sezione;",
                "Aft\t\t: valore dell’area di armatura tesa;", "Afc\t\t: valore dell’area di armatura compressa;",
                "S\t\t: coefficiente di sicurezza della sezione;", "Esito:", "    - V\t\t: Verificato;",
                "    - NV\t\t: Non Verificato;"});
    RigaVuota(2);
}

void LegendaTaglioFnd()
{
    LegendaFnd({"Azioni Sollecitanti:", "    - Vsd\t: Taglio sollecitante di calcolo;", "Azioni Resistenti:",
                "    - Vrd\t: Taglio resistente della sezione;", "Aftag\t: valore dell’area di armatura a taglio;",
                "S\t: coefficiente di sicurezza della sezione;", "Esito:", "    - V\t: Verificato;",
                "    - NV\t: Non Verificato;"});
    RigaVuota(2);
}

void LegendaTensioniFnd()
{
    LegendaFnd({"Comb:\t\t: tipo di combinazione: caratteristica, frequente e quasi permanente",
                "Msd\t\t: Momento sollecitante di calcolo;", "Tensioni:"});
    StampaRigaRtfTabulata("    - " + vantor::Rtf_Fs + "s" + vantor::Rtf_Ft + "c\t\t: tensioni di esercizio del "
                                                                               "calcestruzzo;");
    StampaRigaRtfTabulata("    - " + vantor::Rtf_Fs + "s" + vantor::Rtf_Ft + "s\t\t: tensioni di esercizio "
                                                                               "dell’acciaio;");
    LegendaFnd({"Tensioni Limite:"});
    StampaRigaRtfTabulata("    - " + vantor::Rtf_Fs + "s" + vantor::Rtf_Ft + "c,lim\t: tensione limite del "
                                                                               "calcestruzzo;");
    StampaRigaRtfTabulata("    - " + vantor::Rtf_Fs + "s" + vantor::Rtf_Ft + "s,lim\t: tensione limite "
                                                                               "dell’acciaio;");
    LegendaFnd({"S\t\t: Coefficiente di sicurezza;", "Esito:", "    - V\t\t: Verificato;",
                "    - NV\t\t: Non Verificato;"});
    RigaVuota(2);
}

// Caps on one pile: the column section at the cap.
void VerificheUnPaloFnd(const TContestoFnd& c)
{
    const auto v = c.Scegli([](const TPlintoFnd& p) { return p.Tipo == 1; });
    if (v.empty())
        return;
    LineaFnd("Verifiche Plinti ad un palo", true, 2);
    RigaVuota();
    LineaFnd(c.TitoloUltimo(), true);
    RigaVuota();
    LineaFnd("Verifica a Pressoflessione", true);
    RigaVuota();
    LegendaPressoflessioneFnd(true);
    TTabellaFnd t({850, 500, 900, 900, 650, 650, 800, 900, 900, 600, 700},
                  {"Plinto n°", "Filo", "Msd [daNm]", "Nsd [daN]", "B [cm]", "H [cm]", "Aft - Afc [cm²]",
                   "Mrd [daNm]", "Nrd [daN]", "S", "Esito"});
    for (const auto* p : v) {
        const bool ok = p->CodeErrorFlessione == 0 && p->CodeErrorSlu == 0 && CoeffSoddisfatto(p->Coeff_sicSez);
        if (!FiltroEsitoElemento(ok))
            continue;
        t.Riga({IntFnd(p->Numero), IntFnd(p->Elemento), NumFnd(p->Momsoll / 100.0), NumFnd(p->Nsoll),
                IntFnd(p->Base1), IntFnd(p->Alt1), NumFnd(p->AfPlinto1), NumFnd(p->Mom_res / 100.0),
                NumFnd(p->N_Res), CsFnd(p->Coeff_sicSez), EsitoFnd(ok)});
    }
    if (!t.Aperta())
        LineaFnd("Nessun plinto da riportare con l’esito richiesto.");
    t.Chiudi();
    RigaVuota();
}

// The crack widths of the caps' ties, per service set asked: the moment of
// the most loaded pile, the width and its limit as the check stored them,
// the factor, the outcome from the set's crack code. A set the check did
// not work (no factor stored, as under allowable stresses) reads "-".
void FessurazioneCapiFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    if (!(c.Fessure[0] || c.Fessure[1] || c.Fessure[2]) || v.empty())
        return;
    RigaVuota();
    LineaFnd("Fessurazione", true);
    RigaVuota();
    LegendaFnd({"Comb:\t\t\t: tipo di combinazione: caratteristica, frequente e quasi permanente",
                "Msd\t\t\t: Momento sollecitante di calcolo;",
                "Fessura di calcolo Wk\t: apertura della fessura calcolata;",
                "Fessura max Wk,max\t: massima apertura ammissibile delle fessure;",
                "S\t\t\t: Coefficiente di sicurezza;", "Esito:", "    - V\t\t\t: Verificato;",
                "    - NV\t\t\t: Non Verificato;"});
    RigaVuota(3);
    TTabellaFnd t({1000, 1000, 1200, 1000, 1000, 1000, 1000, 1000},
                  {"Plinto n°", "Filo", "Comb.", "Msd   [daNm]", "Wk       [mm]", "Wk,max       [mm]", "S", "Esito"});
    for (const auto* p : v) {
        bool ok = true;
        for (std::size_t k = 0; k < 3; ++k)
            if (c.Fessure[k])
                ok = ok && p->CodFess[k] == 0;
        if (!FiltroEsitoElemento(ok))
            continue;
        bool primo = true;
        for (std::size_t k = 0; k < 3; ++k) {
            if (!c.Fessure[k])
                continue;
            const float cs = p->CsFessD[0][k];
            const bool eseguita = cs > 0;
            t.Riga({primo ? IntFnd(p->Numero) : "", primo ? IntFnd(p->Elemento) : "", NomeCombinazioneFnd(k),
                    eseguita ? NumFnd(p->MomMax[k] / 100.0) : "-",
                    eseguita ? FormatoRel("%.3f", p->Wk[0][k]) : "-",
                    eseguita ? FormatoRel("%.3f", p->WkLim[k]) : "-",
                    !eseguita || std::isnan(cs) || cs > 30 ? "-" : NumFnd(cs),
                    eseguita ? EsitoFnd(p->CodFess[k] == 0) : "-"});
            primo = false;
        }
    }
    if (!t.Aperta())
        LineaFnd("Nessun plinto da riportare con l’esito richiesto.");
    t.Chiudi();
    RigaVuota();
}

// The service stresses of the caps' ties, per combination asked.
void EsercizioCapiFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    if (!(c.Tensioni[0] || c.Tensioni[1] || c.Tensioni[2]))
        return;
    LineaFnd("Verifica Stati Limite di Esercizio", true);
    RigaVuota();
    LineaFnd("Stato Tensionale", true);
    RigaVuota();
    LegendaTensioniFnd();
    TTabellaFnd t({850, 500, 1200, 1000, 1000, 1000, 1000, 1000, 800, 800},
                  {"Plinto", "Filo", "Comb.", "Msd [daNm]", "žsžc [daN/cm²]", "žsžc,lim [daN/cm²]", "žsžs [daN/cm²]",
                   "žsžs,lim [daN/cm²]", "S", "Esito"},
                  true);
    for (const auto* p : v) {
        bool ok = true;
        for (std::size_t k = 0; k < 3; ++k)
            if (c.Tensioni[k])
                ok = ok && p->CodTens[k] == 0 && CoeffSoddisfatto(p->CsTens[k]);
        if (!FiltroEsitoElemento(ok))
            continue;
        bool primo = true;
        for (std::size_t k = 0; k < 3; ++k) {
            if (!c.Tensioni[k])
                continue;
            const bool e = p->CodTens[k] == 0 && CoeffSoddisfatto(p->CsTens[k]);
            t.Riga({primo ? IntFnd(p->Numero) : "", primo ? IntFnd(p->Elemento) : "", NomeCombinazioneFnd(k),
                    NumFnd(p->MomMax[k] / 100.0), NumFnd(p->SigmaC[k]), NumFnd(p->LimC[k]), NumFnd(p->SigmaS[k]),
                    NumFnd(p->LimS[k]), CsFnd(p->CsTens[k]), EsitoFnd(e)});
            primo = false;
        }
    }
    t.Chiudi();
    RigaVuota();
}

// Caps on several piles: the tie in bending, the shear, the damage limit,
// the service stresses.
void VerifichePiuPaliFnd(const TContestoFnd& c)
{
    const auto v = c.Scegli([](const TPlintoFnd& p) { return p.Tipo >= 2 && p.Tipo <= 10; });
    if (v.empty())
        return;
    LineaFnd("Verifiche Plinti a più pali", true, 2);
    RigaVuota();
    LineaFnd(c.TitoloUltimo(), true);
    RigaVuota();
    LineaFnd("Verifica a Pressoflessione", true);
    RigaVuota();
    LegendaPressoflessioneFnd(false);
    auto flessione = [&](bool sld) {
        TTabellaFnd t({850, 500, 900, 600, 600, 600, 600, 900, 700, 700},
                      {"Plinto n°", "Filo", "Msd [daNm]", "B [cm]", "H[cm]", "Aft [cm²]", "Afc [cm²]", "Mrd [daNm]",
                       "S", "Esito"});
        for (const auto* p : v) {
            if (sld && !(p->FcdSld > 0))
                continue;
            const float cs = sld ? p->CsSezSld : p->Coeff_sicSez;
            const bool ok = sld ? p->EsitoSld && CoeffSoddisfatto(cs)
                                : p->CodeErrorFlessione == 0 && p->CodeErrorSlu == 0 && CoeffSoddisfatto(cs);
            if (!FiltroEsitoElemento(ok))
                continue;
            t.Riga({IntFnd(p->Numero), IntFnd(p->Elemento), NumFnd((sld ? p->MomsollSld : p->Momsoll) / 100.0),
                    NumFnd(2.0 * p->Ay_Rp + p->Ax_R), IntFnd(p->Hc), NumFnd(p->Aft), NumFnd(p->Afc),
                    NumFnd((sld ? p->MomResSld : p->Mom_res) / 100.0), CsFnd(cs), EsitoFnd(ok)});
        }
        if (!t.Aperta())
            LineaFnd("Nessun plinto da riportare con l’esito richiesto.");
        t.Chiudi();
        RigaVuota();
    };
    flessione(false);
    LineaFnd("Verifica a Taglio", true);
    RigaVuota();
    LegendaTaglioFnd();
    {
        TTabellaFnd t({850, 500, 1000, 1000, 1000, 1000, 1000},
                      {"Plinto n°", "Filo", "Vsd [daN]", "Aftag [cm²]", "Vrd [daN]", "S", "Esito"});
        for (const auto* p : v) {
            const bool ok = p->CodeErrorTaglio == 0 && CoeffSoddisfatto(p->CsTaglioX);
            if (!FiltroEsitoElemento(ok))
                continue;
            t.Riga({IntFnd(p->Numero), IntFnd(p->Elemento), NumFnd(std::fabs(p->Vd)), NumFnd(p->AfTag),
                    NumFnd(p->Tau_Vrd), CsFnd(p->CsTaglioX), EsitoFnd(ok)});
        }
        if (!t.Aperta())
            LineaFnd("Nessun plinto da riportare con l’esito richiesto.");
        t.Chiudi();
        RigaVuota();
    }
    if (c.SldRichiesto) {
        LineaFnd("Verifiche Stati Limite di Danno", true);
        RigaVuota();
        bool eseguita = false;
        for (const auto* p : v)
            eseguita = eseguita || p->FcdSld > 0;
        if (!eseguita) {
            LineaFnd("Verifica SLD dei plinti su pali non eseguita: nessun plinto ne riporta i risultati.", true);
            RigaVuota();
        } else {
            LineaFnd("Verifica a Pressoflessione", true);
            RigaVuota();
            LegendaPressoflessioneFnd(false);
            flessione(true);
        }
    }
    EsercizioCapiFnd(c, v);
    FessurazioneCapiFnd(c, v);
}

// The sentence naming the bearing-capacity theory of the footings and the
// effects it accounts for.
void TeoriaPortanzaDirettiFnd(bool elencoColonne = false)
{
    const auto& v = checkdata::PreferenzeVerifiche().Varie;
    const int metodo = v.Metodo_verifica_capacita_portante;
    const char* forma = "\t- della forma della fondazione;";
    const char* altri[] = {"\t- della profondità del piano di posa della fondazione;",
                           "\t- dell’inclinazione del carico sulla fondazione;", "\t- dell’eccentricità del carico;",
                           "\t- dell’inclinazione del piano di posa della fondazione;",
                           "\t- dell’inclinazione del piano di campagna;"};
    auto effetti = [&](int n) {
        LineaFnd(forma);
        for (int k = 0; k < n; ++k)
            LineaFnd(altri[k]);
    };
    RigaVuota();
    switch (metodo) {
    case 0:
        LineaFnd("Il calcolo è stato eseguito seguendo la teoria di Terzaghi, la quale tiene conto:");
        RigaVuota();
        effetti(0);
        break;
    case 1:
        LineaFnd("Il calcolo è stato effettuato seguendo la teoria di Meyerhof, la quale tiene conto:");
        RigaVuota();
        effetti(3);
        break;
    case 2:
        LineaFnd("Il calcolo è stato effettuato seguendo la teoria di Vesic, la quale tiene conto:");
        RigaVuota();
        effetti(5);
        break;
    case 3:
    case 9:
        LineaFnd(metodo == 3 ? "Il calcolo è stato effettuato seguendo la teoria di Brinch Hansen, la quale tiene conto:"
                             : "Il calcolo è stato effettuato secondo le indicazioni dell’Appendice D dell’Eurocodice "
                               "7, la quale tiene conto:");
        RigaVuota();
        effetti(5);
        break;
    case 7:
        LineaFnd("Il calcolo è stato eseguito seguendo la teoria di Terzaghi (1943) valida per fondazioni superficiali "
                 "su roccia, la quale tiene conto:");
        RigaVuota();
        effetti(0);
        break;
    case 8:
        LineaFnd("Il calcolo è stato eseguito seguendo la teoria di Stagg.Zienkiewicz (1968) valida per fondazioni "
                 "superficiali su roccia, la quale tiene conto:");
        RigaVuota();
        effetti(0);
        break;
    default: break;
    }
    if (v.ConsideraEffettoInerzialeFondazione)
        LineaFnd("\t- dell’effetto inerziale nella fondazione;");
    if (v.ConsideraEffettoCinematicoSottosuolo)
        LineaFnd("\t- dell’effetto cinematico del sottosuolo;");
    RigaVuota();
    if (elencoColonne)
        LineaFnd("Si riportano di seguito le formule considerate nelle varie colonne stratigrafiche assegnate ai fili "
                 "fissi:");
}

// The bearing-capacity check of the direct footings of one limit-state
// group (`sld`: the damage-limit combinations), long term and, when the
// short-term check is asked, short term. A footing whose term did not run
// shows "-"; a footing with no term at all was not checked and never reads
// as passed.
void StampaVerificaPortanzaPlinti(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v, bool sld)
{
    const bool bt = checkdata::PreferenzeVerifiche().Varie.Esegui_Verifica_Port_Bt;
    const std::string cap = c.Normativa == vantor::TNormativa::Eurocodici ? "(cap. 7 DM 14/09/2005);" : "(cap. 6 N.T.C.);";
    ImpostaCarattereTesto();
    StampaRigaRtfTabulata("Plinto\t: numero del plinto;");
    StampaRigaRtfTabulata("Filo\t: filo fisso al quale appartiene il plinto;");
    if (bt)
        StampaRigaRtfTabulata("Bt\t\t: combinazione di verifica a breve termine " + cap);
    StampaRigaRtfTabulata("Lt\t\t: combinazione di verifica a lungo termine " + cap);
    StampaRigaRtfTabulata("Nsp\t: carico di progetto ortogonale al piano di fondazione;");
    StampaRigaRtfTabulata("Rd" + vantor::Rtf_P1 + "lim" + vantor::Rtf_P0 + "\t: carico limite di progetto;");
    StampaRigaRtfTabulata("S\t\t: coefficiente di sicurezza della sezione;");
    StampaRigaRtfTabulata("Esito\t: V = Verificato; NV = Non Verificato;");
    RigaVuota();
    const int n = bt ? 10 : 6;
    const int larghezze[10] = {800, 700, 900, 950, 700, 700, 900, 950, 700, 700};
    const std::vector<int> larg(larghezze, larghezze + n);
    TTabellaRigaRel tb(ColonneRel(larg), StileFnd);
    tb.Apri();
    const std::string rd = "Rd" + vantor::Rtf_P1 + "lim" + vantor::Rtf_P0 + " [daN]";
    for (int k = 0; k < n; ++k)
        tb.Unione(static_cast<std::size_t>(k)) = k == 0 || k == 2 || k == 3 || k == 4 || k == 6 || k == 7 || k == 8;
    tb[2] = "combinazione Lt";
    if (bt)
        tb[6] = "combinazione Bt";
    tb.Scrivi(true, true, true);
    const std::string intest[10] = {"Plinto", "Filo", "Nsp [daN]", rd, "S", "Esito", "Nsp [daN]", rd, "S", "Esito"};
    for (int k = 0; k < n; ++k)
        tb[static_cast<std::size_t>(k)] = intest[k];
    tb.Scrivi(true, false, true);
    std::vector<std::string> motivi;
    for (const auto* p : v) {
        const auto* q = sld ? p->QlimDanno : p->Qlim;
        const bool alcuno = q[0].Eseguita || q[1].Eseguita;
        bool ok = alcuno;
        for (int k = 0; k < 2; ++k)
            if (q[k].Eseguita)
                ok = ok && q[k].Cod == 0 && CoeffSoddisfatto(q[k].Cs);
        if (!FiltroEsitoElemento(ok))
            continue;
        std::vector<std::string> r = {IntFnd(p->Numero), IntFnd(p->Elemento)};
        for (int k : {1, 0}) {
            if (k == 0 && !bt)
                break;
            const auto& t = q[k];
            if (!t.Eseguita) {
                r.insert(r.end(), {"-", "-", "-", k == 1 && !alcuno ? "NV" : "-"});
                continue;
            }
            // A term stopped by its code before any capacity (the base
            // below the soil column, a column that cannot be used) has no
            // limit load of 0: its cells say none was worked out, and the
            // reason is named under the table.
            if (t.Cod != 0 && !(t.Resistente > 0)) {
                r.insert(r.end(), {NumFnd(t.Agente), "-", "-", "NV"});
                std::string motivo = checks::MotivoPortanzaPlinto(t.Cod);
                std::replace(motivo.begin(), motivo.end(), '\r', ' ');
                motivi.push_back(FormatoRel("Plinto n°%d (%s): carico limite non determinato", p->Numero,
                                            k == 1 ? "Lt" : "Bt") +
                                 (motivo.empty() ? FormatoRel(" (codice %d).", static_cast<int>(t.Cod))
                                                 : " - " + motivo));
                continue;
            }
            r.insert(r.end(), {NumFnd(t.Agente), NumFnd(t.Resistente), CsFnd(t.Cs),
                               EsitoFnd(t.Cod == 0 && CoeffSoddisfatto(t.Cs))});
            (sld ? RiepilogoSicurezzaFondazioni().PlintiSld : RiepilogoSicurezzaFondazioni().Plinti).Aggiungi(t.Cs);
        }
        for (int k = 0; k < n; ++k)
            tb[static_cast<std::size_t>(k)] = r[static_cast<std::size_t>(k)];
        AdattaCelleAColonneFnd(tb, larg);
        tb.Scrivi(false);
    }
    tb.Chiudi();
    if (!motivi.empty()) {
        RigaVuota();
        for (const auto& m : motivi)
            LineaFnd(m);
    }
}

// The bearing-capacity factors of the direct footings of one group, from
// the long-term term of each footing whose check ran (the factors of its
// governing combination). A footing whose record keeps no factors shows
// "-"; when none keeps them one line says so instead of the tables.
void StampaFattoriPortanzaPlinti(const std::vector<const TPlintoFnd*>& v, bool sld)
{
    const int tabella = TabellaFattoriPortanza(checkdata::PreferenzeVerifiche().Varie.Metodo_verifica_capacita_portante);
    if (tabella >= 5 || !ImpostazioniRelazione.FattoriPortanza)
        return;
    std::vector<TRigaFattoriRel> righe;
    bool conFattori = false;
    for (const auto* p : v) {
        const auto& t = (sld ? p->QlimDanno : p->Qlim)[1];
        if (!t.Eseguita)
            continue;
        conFattori = conFattori || t.ConFattori;
        righe.push_back({{IntFnd(p->Numero), IntFnd(p->Elemento)}, {t.ConFattori ? &t.Fattori : nullptr}});
    }
    if (righe.empty())
        return;
    if (!conFattori) {
        LineaFnd("Fattori di capacità portante non riportati: i risultati delle verifiche dei plinti non li "
                 "conservano.");
        RigaVuota();
        return;
    }
    TabelleFattoriPortanzaRel(tabella, {{"Plinto", 1000}, {"Filo", 1000}}, righe);
    RigaVuota();
}

// The theory text of each stratigraphic case met among the footings, once
// per case: the water table of the footing's soil column against its base
// (the depth of the type's height), the load taken as vertical.
void TeoriaPerCasoDirettiFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    const auto& strati = *c.M.ColonneStratigrafiche;
    std::vector<bool> stampati;
    bool falda = false;
    float profFalda = 0;
    for (const auto* p : v) {
        const auto* t = c.Tipologia(*p);
        if (!t || p->Colonna < 1 || p->Colonna > strati.numColonne())
            continue;
        const auto& col = strati.getColonna(p->Colonna);
        falda = col.PresFalda;
        if (falda)
            profFalda = col.ProfFalda;
        StampaTeoriaPortanzaColonna(p->Elemento, falda, profFalda, t->H, 0, stampati);
    }
    if (!stampati.empty())
        RigaVuota();
}

void CaricoLimiteDirettiFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    LineaFnd("Verifica a Carico Limite", true);
    TeoriaPortanzaDirettiFnd();
    TeoriaPerCasoDirettiFnd(c, v);
    LineaFnd("STATI LIMITE: SLU-SLV");
    RigaVuota();
    StampaFattoriPortanzaPlinti(v, false);
    StampaVerificaPortanzaPlinti(c, v, false);
    bool sld = false;
    for (const auto* p : v)
        sld = sld || p->QlimDanno[0].Eseguita || p->QlimDanno[1].Eseguita;
    if (sld) {
        RigaVuota();
        LineaFnd("STATI LIMITE: SLD");
        RigaVuota();
        StampaFattoriPortanzaPlinti(v, true);
        StampaVerificaPortanzaPlinti(c, v, true);
    }
    RigaVuota();
}

// Direct footings: bending and shear of the two directions, the damage
// limit is not part of their run.
void VerificheDirettiFnd(const TContestoFnd& c)
{
    const auto v = c.Scegli([](const TPlintoFnd& p) { return p.Diretto(); });
    if (v.empty())
        return;
    LineaFnd("Verifiche Plinti Diretti", true, 2);
    RigaVuota();
    LineaFnd(c.TitoloUltimo(), true);
    RigaVuota();
    LineaFnd("Verifica a Flessione", true);
    RigaVuota();
    LegendaPressoflessioneFnd(false);
    auto okFless = [](const TPlintoFnd& p, int d) {
        return p.CodeErrorFlessione == 0 && CoeffSoddisfatto(d == 0 ? p.CsSezX : p.CsSezY);
    };
    auto okTaglio = [](const TPlintoFnd& p, int d) {
        return p.CodeErrorTaglio == 0 && CoeffSoddisfatto(d == 0 ? p.CsTaglioX : p.CsTaglioY);
    };
    {
        TTabellaFnd t({850, 500, 600, 900, 600, 600, 700, 700, 1000, 700, 700},
                      {"Plinto n°", "Filo", "Dir.", "Msd [daNm]", "B [cm]", "H [cm]", "Aft [cm²]", "Afc [cm²]",
                       "Mrd [daNm]", "S", "Esito"});
        for (const auto* p : v) {
            if (!FiltroEsitoElemento(okFless(*p, 0) && okFless(*p, 1)))
                continue;
            for (int d = 0; d < 2; ++d) {
                const bool x = d == 0;
                const std::string B = p->Tipo == 11 ? NumFnd(x ? p->BaseFittX : p->BaseFittY)
                                                    : IntFnd(x ? p->Bx_Ra : p->By);
                const std::string H = p->Tipo == 11 ? NumFnd(x ? p->AltFittX : p->AltFittY) : IntFnd(p->Hc);
                t.Riga({x ? IntFnd(p->Numero) : "", x ? IntFnd(p->Elemento) : "", x ? "X" : "Y",
                        NumFnd((x ? p->MomsollX : p->MomsollY) / 100.0), B, H, NumFnd(x ? p->Aftx : p->Afty),
                        NumFnd(x ? p->Afcx : p->Afcy), NumFnd((x ? p->Mom_resX : p->Mom_resY) / 100.0),
                        CsFnd(x ? p->CsSezX : p->CsSezY), EsitoFnd(okFless(*p, d))});
            }
        }
        if (!t.Aperta())
            LineaFnd("Nessun plinto da riportare con l’esito richiesto.");
        t.Chiudi();
        RigaVuota();
    }
    LineaFnd("Verifica a Taglio", true);
    RigaVuota();
    LegendaTaglioFnd();
    {
        TTabellaFnd t({850, 500, 1000, 1000, 1000, 1000, 1000, 1000},
                      {"Plinto n°", "Filo", "Direzione", "Vsd [daN]", "Aftag [cm²]", "Vrd [daN]", "S", "Esito"});
        for (const auto* p : v) {
            if (!FiltroEsitoElemento(okTaglio(*p, 0) && okTaglio(*p, 1)))
                continue;
            for (int d = 0; d < 2; ++d) {
                const bool x = d == 0;
                t.Riga({x ? IntFnd(p->Numero) : "", x ? IntFnd(p->Elemento) : "", x ? "X" : "Y",
                        NumFnd(x ? p->Vdx : p->Vdy), NumFnd(x ? p->AfTagX : p->AfTagY), NumFnd(x ? p->VrdX : p->VrdY),
                        CsFnd(x ? p->CsTaglioX : p->CsTaglioY), EsitoFnd(okTaglio(*p, d))});
            }
        }
        if (!t.Aperta())
            LineaFnd("Nessun plinto da riportare con l’esito richiesto.");
        t.Chiudi();
        RigaVuota();
    }
    // Sliding on the footing's base (NTC 2018 §6.4.2.1).
    {
        LineaFnd("Verifica a slittamento", true);
        RigaVuota();
        LineaFnd("Per la verifica a rottura per slittamento su piani di posa orizzontali, si verifica la seguente "
                 "disuguaglianza:");
        RigaVuota();
        StampaRigaRtfTabulata("Vd " + vantor::Rtf_Fs + "£" + vantor::Rtf_Ft + " Frd + Epd");
        RigaVuota();
        LegendaFnd({"dove:", "Vd\t= componente orizzontale del carico di progetto;",
                    "Frd\t= resistenza a taglio di progetto alla base del plinto;",
                    "Epd\t= resistenza laterale di calcolo derivante dalla spinta del terreno;"});
        RigaVuota();
        LineaFnd("Sfruttando la resistenza per attrito di calcolo e trascurando la resistenza laterale di calcolo Epd "
                 "dovuta \"dalla spinta del terreno sulla faccia laterale del plinto\" si hanno i seguenti "
                 "risultati:");
        RigaVuota();
        LegendaFnd({"Cond.\t: tipo di condizione: BT = breve termine; LT = lungo termine;",
                    "Vd\t: componente orizzontale del carico di progetto;",
                    "Nsp\t: valore di calcolo del carico normale al piano di posa;",
                    "Frd\t: resistenza a taglio di progetto alla base del plinto;", "S\t\t: Coefficiente di sicurezza;",
                    "Esito:", "    - V\t: Verificato;", "    - NV\t: Non Verificato;"});
        RigaVuota(2);
        TTabellaFnd t({850, 500, 1000, 1000, 1000, 1000, 1000, 1000},
                      {"Plinto n°", "Filo", "Cond.", "Vd [daN]", "Nsp [daN]", "Frd [daN]", "S", "Esito"});
        for (const auto* p : v) {
            bool ok = true, alcuno = false;
            for (const auto& s : p->Slitt)
                if (s.Eseguita) {
                    alcuno = true;
                    ok = ok && s.Esito && s.Cod == 0;
                }
            if (!alcuno || !FiltroEsitoElemento(ok))
                continue;
            bool primo = true;
            for (int k = 0; k < 2; ++k) {
                const auto& s = p->Slitt[k];
                if (!s.Eseguita)
                    continue;
                t.Riga({primo ? IntFnd(p->Numero) : "", primo ? IntFnd(p->Elemento) : "", k == 0 ? "BT" : "LT",
                        NumFnd(s.Agente), NumFnd(s.Resistente), NumFnd(s.Ammissibile),
                        CsFnd(s.Cs), EsitoFnd(s.Esito && s.Cod == 0)});
                primo = false;
            }
        }
        if (!t.Aperta())
            LineaFnd("Verifica a slittamento non eseguita per i plinti riportati.");
        t.Chiudi();
        RigaVuota();
    }
    // Bearing capacity of the footing (NTC 2018 §6.4.2.1): the design load
    // orthogonal to the base against the design limit load.
    CaricoLimiteDirettiFnd(c, v);
    // Service stresses and cracks of the bars of the two directions.
    if (c.Tensioni[0] || c.Tensioni[1] || c.Tensioni[2]) {
        LineaFnd("Verifica Stati Limite di Esercizio", true);
        RigaVuota();
        LineaFnd("Stato Tensionale", true);
        RigaVuota();
        LegendaTensioniFnd();
        TTabellaFnd t({850, 500, 1200, 700, 900, 900, 900, 900, 900, 700, 700},
                      {"Plinto n°", "Filo", "Comb.", "Dir.", "Msd [daNm]", "žsžc [daN/cm²]", "žsžc,lim [daN/cm²]",
                       "žsžs [daN/cm²]", "žsžs,lim [daN/cm²]", "S", "Esito"},
                      true);
        for (const auto* p : v) {
            bool ok = true;
            for (std::size_t k = 0; k < 3; ++k)
                if (c.Tensioni[k])
                    ok = ok && p->EsitoTensD[0][k] && p->EsitoTensD[1][k];
            if (!FiltroEsitoElemento(ok))
                continue;
            bool primo = true;
            for (std::size_t k = 0; k < 3; ++k) {
                if (!c.Tensioni[k])
                    continue;
                for (std::size_t d = 0; d < 2; ++d) {
                    t.Riga({primo ? IntFnd(p->Numero) : "", primo ? IntFnd(p->Elemento) : "",
                            d == 0 ? NomeCombinazioneFnd(k) : "", d == 0 ? "X" : "Y", NumFnd(p->Mmax[d][k] / 100.0),
                            NumFnd(p->SigmaCD[d][k]), NumFnd(p->LimC[k]), NumFnd(p->SigmaSD[d][k]),
                            NumFnd(p->LimS[k]), CsFnd(p->CsTensD[d][k]), EsitoFnd(p->EsitoTensD[d][k])});
                    primo = false;
                }
            }
        }
        t.Chiudi();
        RigaVuota();
    }
    if (c.Fessure[0] || c.Fessure[1] || c.Fessure[2]) {
        LineaFnd("Fessurazione", true);
        RigaVuota();
        LegendaFnd({"Comb:\t: tipo di combinazione: caratteristica, frequente e quasi permanente",
                    "Msd\t: Momento di esercizio;", "Wk\t: apertura della fessura calcolata;",
                    "Wk,max\t: massima apertura ammissibile delle fessure;", "S\t: Coefficiente di sicurezza;",
                    "Esito:", "    - V\t: Verificato;", "    - NV\t: Non Verificato;"});
        RigaVuota(3);
        TTabellaFnd t({850, 500, 1200, 1000, 1000, 1000, 1000, 1000, 1000},
                      {"Plinto n°", "Filo", "Comb.", "Direzione", "Msd [daNm]", "Wk       [mm]", "Wk,max       [mm]",
                       "S", "Esito"});
        for (const auto* p : v) {
            bool ok = true;
            for (std::size_t k = 0; k < 3; ++k)
                if (c.Fessure[k])
                    ok = ok && p->EsitoFessD[0][k] && p->EsitoFessD[1][k];
            if (!FiltroEsitoElemento(ok))
                continue;
            bool primo = true;
            for (std::size_t k = 0; k < 3; ++k) {
                if (!c.Fessure[k])
                    continue;
                for (std::size_t d = 0; d < 2; ++d) {
                    const float cs = p->CsFessD[d][k];
                    t.Riga({primo ? IntFnd(p->Numero) : "", primo ? IntFnd(p->Elemento) : "",
                            d == 0 ? NomeCombinazioneFnd(k) : "", d == 0 ? "X" : "Y", NumFnd(p->Mmax[d][k] / 100.0),
                            FormatoRel("%.3f", p->Wk[d][k]), FormatoRel("%.3f", p->WkLim[k]),
                            std::isnan(cs) || cs > 30 ? "-" : NumFnd(cs), EsitoFnd(p->EsitoFessD[d][k])});
                    primo = false;
                }
            }
        }
        t.Chiudi();
        RigaVuota();
    }
}

// The sockets of precast columns: geometry, actions, resistance of the
// walls (the bracket model of the walls).
void VerificheBicchieriFnd(const TContestoFnd& c)
{
    const auto v = c.Scegli([](const TPlintoFnd& p) { return p.Bicchiere; });
    if (v.empty())
        return;
    RigaVuota(2);
    LineaFnd("Verifica bicchieri", true, 2);
    RigaVuota();
    LineaFnd("Il quantitativo di armatura orizzontale e verticale, da disporre nelle pareti verticali del bicchiere "
             "viene calcolato ipotizzando un meccanismo a mensola tozza incastrata nella fondazione.");
    LineaFnd("Tali armature devono essere capaci di assorbire gli sforzi di trazione che si generano sulle pareti del "
             "bicchiere per le sollecitazioni flettenti e taglianti trasmesse dal pilastro.");
    RigaVuota();
    LegendaFnd({"Dati geometrici", "Bx\t: dimesione bicchiere nella direzione X;",
                "By\t: dimesione bicchiere nella direzione Y;", "Copb\t: copriferro bicchiere;",
                "Gb\t: giunto bicchiere;", "Hb\t: altezza bicchiere;", "Sb\t: spessore bicchiere;"});
    RigaVuota(2);
    {
        TTabellaFnd t({850, 500, 1000, 1000, 1000, 1000, 1000, 1000, 1000},
                      {"Plinto n°", "Filo", "Tipo parete", "Bx      [cm]", "By      [cm]", "Copb [cm]", "Gb      [cm]",
                       "Hb      [cm]", "Sb      [cm]"});
        for (const auto* p : v)
            t.Riga({IntFnd(p->Numero), IntFnd(p->Elemento),
                    p->TipoParete == 1 ? "Ruvida" : p->TipoParete == 2 ? "Liscia" : "", IntFnd(p->BxB), IntFnd(p->ByB),
                    NumFnd(p->CopBic), NumFnd(p->GiuntoB), IntFnd(p->HbB), IntFnd(p->SB)});
        t.Chiudi();
        RigaVuota();
    }
    LineaFnd("Sollecitazioni di calcolo bicchieri", true);
    RigaVuota();
    LegendaFnd({"NBic\t: sforzo normale;", "TBic\t: Sforzo di Taglio;", "MBic\t: Momento Flettente;"});
    RigaVuota(2);
    {
        TTabellaFnd t({2000, 2000, 2000, 2000, 2000}, {"Plinto n°", "Filo", "NBic [daN]", "TBic [daN]", "MBic [daNm]"});
        for (const auto* p : v)
            t.Riga({IntFnd(p->Numero), IntFnd(p->Elemento), NumFnd(p->NBic[0]), NumFnd(p->TBic[0]),
                    NumFnd(p->MBic[0] / 100.0)});
        t.Chiudi();
        RigaVuota();
    }
    LineaFnd("Verifiche di Resistenza", true, 2);
    RigaVuota();
    LegendaFnd({"HO\t: sforzo di trazione orizzontale, agente sul bordo superiore delle pareti longitudinali del "
                "bicchiere;",
                "Afsup\t: area di armatura orizzontale, nella parte superiore del bicchiere;",
                "Hord\t: sforzo normale resistente dell’armatura orizzontale superiore;",
                "  HVx\t: sforzo normale di trazione verticale agente sulle pareti longitudinali del bicchiere nella "
                "direzione X;",
                "  HVy\t: sforzo normale di trazione verticale agente sulle pareti longitudinali del bicchiere nella "
                "direzione Y;",
                "  HVrdx\t: sforzo normale resistente dell’armatura verticale posizionata nelle pareti longitudinali "
                "del bicchiere nella direzione X;",
                "  HVrdy\t: sforzo normale resistente dell’armatura verticale posizionata nelle pareti longitudinali "
                "del bicchiere nella direzione Y;",
                "AfVerX\t: armatura verticale da posizionare nelle pareti longitudinali in direzione X;",
                "AfVerY\t: armatura verticale da posizionare nelle pareti longitudinali in direzione Y;",
                "S\t: Coefficiente di sicurezza;", "Esito:", "  V\t: Verificato", "  NV\t: Non Verificato"});
    RigaVuota(2);
    TTabellaFnd t({850, 500, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 800, 800},
                  {"Plinto n°", "Filo", "HO [daN]", "AfSup [cm²]", "HOrd [daN]", "HVx [daN]", "AfVerx [cm²]",
                   "HVrdx [daN]", "HVy [daN]", "AfVy [cm²]", "HVrdY [daN]", "S", "Esito"});
    for (const auto* p : v) {
        const bool ok = p->EsitoB && p->CodBSlu == 0 && p->CodBRes == 0 && CoeffSoddisfatto(p->CoeffSicB);
        if (!FiltroEsitoElemento(ok))
            continue;
        t.Riga({IntFnd(p->Numero), IntFnd(p->Elemento), NumFnd(p->NsdOrB), NumFnd(p->AfOri), NumFnd(p->NrdOrB),
                NumFnd(p->NsdVerXB), NumFnd(p->AfVerX), NumFnd(p->NrdVerXB), NumFnd(p->NsdVerYB), NumFnd(p->AfVerY),
                NumFnd(p->NrdVerYB), CsFnd(p->CoeffSicB), EsitoFnd(ok)});
    }
    if (!t.Aperta())
        LineaFnd("Nessun bicchiere da riportare con l’esito richiesto.");
    t.Chiudi();
    RigaVuota();
}

// ---------------------------------------------------------------------------
// The pile chapter.

void CaratteristichePaliFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    LineaFnd("- Caratteristiche Pali -", true, 2);
    RigaVuota();
    LegendaFnd({"Plinto/Palo\t: numero del plinto o del palo;", "Tipologia\t: tipologia del plinto;",
                "Tip. palo\t: tipologia del palo;", "Ecc_X\t\t: eccentricità dell’asse del palo lungo X;",
                "Ecc_Y\t\t: eccentricità dell’asse del palo lungo Y;", "D\t\t: diametro del palo;",
                "L\t\t: lunghezza del palo", "Dcam\t\t: diametro camicia (se micropalo)",
                "Scam\t\t: spessore camicia (se micropalo)", "Cop\t\t: copriferro del palo;",
                "Lc\t\t: lunghezza critica;", "Tipo\t\t: flessibile o rigido"});
    StampaRigaRtfTabulata(vantor::Rtf_Fs + "l" + vantor::Rtf_Ft + "\t\t: lunghezza caratteristica");
    LegendaFnd({"Kh\t\t: modulo di reazione orizzontale", "Mat. Cls\t\t: nome del materiale cls",
                "Mat. Barre\t: nome del materiale delle barre di armatura",
                "Mat. acc. stru.\t: nome del materiale dell’acciaio strutturale (se micropalo)",
                "Col. strat.\t: colonna stratigrafica assegnata al plinto (vedi par. \"Elenco e caratteristiche delle "
                "colonne stratigrafiche\")"});
    RigaVuota();
    TTabellaFnd t({650, 600, 1300, 850, 500, 500, 500, 500, 500, 500, 500, 600, 850, 500, 850, 800, 800, 800, 900},
                  {"Plinto/Palo", "Filo/Indice", "Tipologia", "Tip. palo", "Ecc_X [cm]", "Ecc_Y [cm]", "D [cm]",
                   "L [cm]", "Dcam [mm]", "Scam [mm]", "Cop [cm]", "Lc [cm]", "Tipo", "žlž [cm]", "Kh [daN/cm³]",
                   "Mat. Cls", "Mat. Barre", "Mat. acc. stru.", "Col. strat."},
                  true);
    for (const auto* p : v) {
        if (c.Iniettato(*p)) {
            std::vector<std::string> r = {IntFnd(p->Numero), FiloPaloFnd(*p),
                                          FormatoRel("Palo in resina (%d)", p->NumTipo), "Iniettato",
                                          Num0Fnd(-p->PianoX), Num0Fnd(-p->PianoY), Num0Fnd(2.0 * p->Ay_Rp),
                                          IntFnd(c.LunghezzaPalo(*p))};
            r.resize(19, "-");
            t.Riga(r);
            continue;
        }
        const bool micro = p->TipologiaPali != 1;
        t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p) + FormatoRel(" (%d)", p->NumTipo),
                c.TipoInfisso ? "Infisso" : "Trivellato", Num0Fnd(-p->PianoX), Num0Fnd(-p->PianoY),
                Num0Fnd(2.0 * p->Ay_Rp), IntFnd(c.LunghezzaPalo(*p)), micro ? Num0Fnd(p->DCamicia) : "-",
                micro && p->TuboSlu.Eseguita ? Num0Fnd(p->TuboSlu.Spessore) : "-",
                micro ? "-" : NumFnd(p->CopPalo),
                // A record written before the critical length and the
                // subgrade modulus were kept holds 0 in both.
                p->Lc > 0 ? Num0Fnd(p->Lc) : "-", p->Lc > 0 ? (p->Flessibile ? "Flessibile" : "Rigido") : "-",
                p->Lambda > 0 ? Num0Fnd(p->Lambda) : "-", p->Kh > 0 ? Num0Fnd(p->Kh) : "-", c.NomeCls(*p),
                micro ? "-" : c.NomeAcciaio(*p), micro ? c.NomeAcciaioCarpenteria(*p) : "-", c.NomeColonna(*p)});
    }
    t.Chiudi();
    RigaVuota();
}

// The kinematic actions on the piles (NTC 2018 §7.11.5.3.2): those of the
// pile head as the record keeps them, then the moments the soil imposes at
// the interfaces of layers of growing stiffness, which the check adds to
// the actions along the pile. The head push is reported where its
// expression holds and is not added to the head actions: the interfaces
// carry the kinematic bending.
void AzioniCinematichePaliFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    if (v.empty())   // injected piles only: no kinematic actions
        return;
    RigaVuota();
    LineaFnd("- Azioni cinematiche agenti in testa al palo -", true, 2);
    RigaVuota();
    LegendaFnd({"Plinto/Palo\t: numero del plinto o del palo;", "Tipologia\t: tipologia del plinto;",
                "MsX\t\t: Momento Flettente-X in testa al palo;", "MsY\t\t: Momento Flettente-Y in testa al palo;",
                "PsX\t\t: Risultante delle pressioni esercitate dal suolo sul palo lungo X",
                "PsY\t\t: Risultante delle pressioni esercitate dal suolo sul palo lungo Y;"});
    RigaVuota();
    {
        TTabellaFnd t({650, 600, 1500, 850, 850, 850, 850},
                      {"Plinto/Palo", "Filo", "Tipologia", "MsX [daNm]", "MsY [daNm]", "PsX [daN]", "PsY [daN]"});
        for (const auto* p : v) {
            // Outside the range of its expression the head push would be
            // infinite or of the wrong sign: no figure is printed for it.
            // Where the check did not compute it (micropiles, a record of
            // another method) the zeros of the record are no push either.
            const bool fuori = p->StatoCinematicheTesta == FndPalo::testa_cinematica::FuoriCampo;
            if (fuori)
                t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), "(*)", "(*)", "(*)", "(*)"});
            else if (p->StatoCinematicheTesta == FndPalo::testa_cinematica::NonCalcolata)
                t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), "(-)", "(-)", "(-)", "(-)"});
            else
                t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), NumFnd(p->MomPhX / 100.0),
                        NumFnd(p->MomPhY / 100.0), NumFnd(p->PhX), NumFnd(p->PhY)});
        }
        t.Chiudi();
    }
    for (const auto* p : v)
        if (p->StatoCinematicheTesta == FndPalo::testa_cinematica::FuoriCampo)
            LineaFnd("(*) Plinto/Palo " + std::to_string(p->Numero) +
                     ": azioni cinematiche in testa fuori dal campo di validità della formula (1 - 0.01·D·Kh·L³/EJ = " +
                     FormatoRel("%.3f", p->DenominatoreCinematico) +
                     " non positivo); governano i momenti cinematici alle interfacce degli strati.");
    for (const auto* p : v) {
        if (p->StatoCinematicheTesta != FndPalo::testa_cinematica::NonCalcolata)
            continue;
        // The expression takes the pile for a beam with no soil over its
        // whole length: on a micropile, some ten times longer than its
        // characteristic length, it gives a push of a hundred and more
        // times the head shear, which no soil reaction can balance.
        if (p->TipologiaPali != 1)
            LineaFnd("(-) Plinto/Palo " + std::to_string(p->Numero) +
                     ": micropali, spinta cinematica in testa non applicabile (la formula considera il palo privo "
                     "di terreno su tutta la lunghezza L, non valida per un palo snello); governano i momenti "
                     "cinematici alle interfacce degli strati.");
        else
            LineaFnd("(-) Plinto/Palo " + std::to_string(p->Numero) +
                     ": spinta cinematica in testa non calcolata nella verifica registrata (ripetere le verifiche "
                     "dei plinti con le azioni cinematiche).");
    }
    ImpostaCarattereTesto();
    RigaVuota();
    LineaFnd("- Momenti cinematici alle interfacce degli strati -", true, 2);
    RigaVuota();
    LegendaFnd({"Plinto/Palo\t: numero del plinto o del palo;", "Tipologia\t: tipologia del plinto;",
                "Stato\t\t: stato limite delle azioni;",
                "amax\t\t: accelerazione massima al suolo dello stato limite;",
                "z\t\t: profondità dell’interfaccia sotto la testa del palo;",
                "M\t\t: momento flettente cinematico all’interfaccia;",
                "Tc\t\t: tensione tangenziale del campo libero all’interfaccia;",
                "V2/V1\t\t: rapporto delle velocità delle onde di taglio dello strato inferiore e di quello "
                "superiore;"});
    LineaFnd("Il momento all’interfaccia si somma, nella sezione del palo più vicina, al momento delle azioni "
             "inerziali; in testa al palo il calcolo non applica azioni cinematiche.");
    RigaVuota();
    TTabellaFnd t({650, 600, 1500, 500, 700, 700, 1000, 800, 700},
                  {"Plinto/Palo", "Filo", "Tipologia", "Stato", "amax [g]", "z [cm]", "M [daNm]", "Tc [daN/cm²]",
                   "V2/V1"});
    for (const auto* p : v) {
        const auto& k = p->Cinematiche;
        if (!k.tenuto)
            continue;
        for (const auto* s : {&k.slu, &k.sld}) {
            if (!s->eseguita)
                continue;
            const char* stato = s == &k.sld ? "SLD" : c.Slv ? "SLV" : "SLU";
            for (const auto& f : s->interfacce)
                t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), stato, FormatoRel("%.3f", s->amax),
                        Num0Fnd(f.z), NumFnd(f.M / 100.0), FormatoRel("%.3f", f.tauC),
                        FormatoRel("%.3f", f.rapportoVs)});
        }
    }
    if (!t.Aperta())
        LineaFnd("Nessun palo attraversa un’interfaccia con uno strato più rigido: nessun momento cinematico.");
    t.Chiudi();
    ImpostaCarattereTesto();
}

// The vertical and horizontal limit load of the most loaded pile (NTC 2018
// §6.4.3.1): Sq against the correlation factor, S of the lateral load.
void StampaVerificaPaliCarichi(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    LegendaFnd({"Plinto/Palo\t: numero del plinto o del palo;", "Filo\t\t: filo fisso al quale appartiene il plinto;",
                "Tipologia\t: tipologia del plinto;",
                "Qsd\t\t: carico verticale di calcolo cui corrisponde il minimo coefficiente di sicurezza;",
                "Qb\t\t: Portata di Base;", "Ql\t\t: Portata Laterale;", "Eff.\t\t: efficienza palificata;",
                "Qu\t\t: carico ultimo verticale del palo;"});
    StampaRigaRtfTabulata("Sq\t\t\t: coefficiente di sicurezza minimo della sezione a carico verticale (Verificato "
                          "per Sq " +
                          vantor::Rtf_Fs + "\xB3 x" + vantor::Rtf_Ft + ")");
    StampaRigaRtfTabulata("\t\t\t  dove " + vantor::Rtf_Fs + "x" + vantor::Rtf_Ft +
                          FormatoRel(" fattore di correlazione si assume pari a %.2f;", c.CsMinQlim));
    LegendaFnd({"Hsd\t\t: carico orizzontale di calcolo cui corrisponde il minimo coefficiente di sicurezza;",
                "Hult\t\t: carico limite orizzontale del terreno;",
                "S\t\t: coefficiente di sicurezza minimo della sezione a carico orizzontale;",
                "Esito\t\t: V = Verificato, NV = Non Verificato;"});
    RigaVuota();
    TTabellaFnd t({650, 500, 1600, 700, 600, 600, 600, 650, 600, 650, 750, 500, 500},
                  {"Plinto/Palo", "Filo", "Tipologia", "Qsd [t]", "Qb [t]", "Ql [t]", "Eff.", "Qu [t]", "Sq",
                   "Hsd [t]", "Hult [t]", "S", "Esito"});
    for (const auto* p : v) {
        const bool iniettato = c.Iniettato(*p);
        // A factor that is not a number never passes; the run's own codes
        // fail the pile too.
        const bool okV = p->CodQlim == 0 && !std::isnan(p->CsQlim) && p->CsQlim >= c.CsMinQlim;
        const bool okH = iniettato || (p->CodHult == 0 && CoeffSoddisfatto(p->CsHult));
        const bool ok = okV && okH;
        if (!FiltroEsitoElemento(ok))
            continue;
        RiepilogoSicurezzaFondazioni().Pali.Aggiungi(p->CsQlim);
        if (!iniettato)
            RiepilogoSicurezzaFondazioni().PaliOrizz.Aggiungi(p->CsHult);
        t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), NumFnd(p->NmaxCalcolo / 1000.0),
                NumFnd(p->Qb / 1000.0), NumFnd(p->Ql / 1000.0), p->Tipo == 1 ? "1.00" : NumFnd(p->Efficienza),
                NumFnd(p->Qu / 1000.0), CsFnd(p->CsQlim), iniettato ? "-" : NumFnd(p->TagliomaxH / 1000.0),
                iniettato ? "-" : NumFnd(p->Hult / 1000.0), iniettato ? "-" : CsFnd(p->CsHult), EsitoFnd(ok)});
    }
    if (!t.Aperta())
        LineaFnd("Nessun palo da riportare con l’esito richiesto.");
    t.Chiudi();
}

void InstabilitaPaliFnd(const std::vector<const TPlintoFnd*>& v)
{
    RigaVuota();
    LineaFnd("Verifica ad Instabilità", true);
    RigaVuota();
    LegendaFnd({"Plinto/Palo\t: numero del plinto o del palo;", "Tipologia\t: tipologia del plinto;",
                "Nsd\t\t: Sforzo Normale di calcolo;", "Pk\t\t: carico critico del palo;",
                "S\t\t: Coefficiente di sicurezza minimo della sezione;",
                "Esito\t\t: esito della verifica : V = Verificato, NV = Non Verificato;"});
    RigaVuota();
    TTabellaFnd t({650, 600, 1400, 1000, 1000, 500, 500},
                  {"Plinto/Palo", "Filo", "Tipologia", "Nsd [t]", "Pk [t]", "S", "Esito"});
    for (const auto* p : v) {
        // A micropile's buckling is the steel tube's (its critical load
        // against the acting axial force); a tube not designed has none.
        const bool micro = p->TipologiaPali != 1;
        if (micro && !p->TuboSlu.Eseguita)
            continue;
        const auto& b = p->TuboSlu;
        const float nsd = micro ? b.Nsd : p->NsdCritico, pk = micro ? b.Ncr : p->Pk,
                    cs = micro ? b.CsInstabilita : p->CsCritico;
        const bool ok = (micro ? b.CodInstabilita : p->CodCritico) == 0 && CoeffSoddisfatto(cs);
        if (!FiltroEsitoElemento(ok))
            continue;
        // A tube with no free length has no critical load: "-".
        t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), NumFnd(nsd / 1000.0),
                pk > 0 ? NumFnd(pk / 1000.0) : "-", CsFnd(cs), EsitoFnd(ok)});
    }
    if (!t.Aperta())
        LineaFnd("Nessun palo da riportare con l’esito richiesto.");
    t.Chiudi();
    RigaVuota();
}

// Bending with axial force of the governing section (`sld`: the damage-limit
// combinations).
// Under a micropile's bending row, the points A to E of its tube's domain:
// the letters, then M and N (fractions of Mpl,Rd and Npl,Rd), the cells
// under the pile's description joined into one.
// The columns of the bending table of the limit-state method, the domain's
// rows included.
const std::vector<int> kColonnePressoflessioneFnd = {650, 600, 1540, 500, 700, 560, 500, 500,
                                                     800, 800, 800, 800, 800, 800, 500, 500};
void RigheDominioMicropaloFnd(TTabellaRigaRel& t, const TTuboMicropaloFnd& b)
{
    const auto riga = [&t](bool intest, const std::string& etichetta, const std::string& grandezza,
                           const std::array<std::string, 5>& punti) {
        t.Svuota();
        t.Unisci(0, 8);
        t[0] = etichetta;
        t[9] = grandezza;
        for (std::size_t k = 0; k < 5; ++k)
            t[10 + k] = punti[k];
        // The points' figures stand in the columns of NSd to MRdY.
        if (!intest)
            AdattaCelleAColonneFnd(t, kColonnePressoflessioneFnd);
        t.Scrivi(intest, true);
        t.Svuota();
    };
    const float* d = b.Dominio_Sez_Comp;
    riga(true, "", "M", {"A", "B", "C", "D", "E"});
    riga(false, "DOMINIO SEZIONE", "M", {NumFnd(d[0]), NumFnd(d[2]), NumFnd(d[4]), NumFnd(d[6]), NumFnd(d[8])});
    riga(false, "", "N", {NumFnd(d[1]), NumFnd(d[3]), NumFnd(d[5]), NumFnd(d[7]), NumFnd(d[9])});
}

void PressoflessionePaliFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v, bool sld)
{
    // The damage-limit rows are resistances under every method.
    const bool ta = c.TensioniAmmissibili && !sld;
    std::vector<const TPlintoFnd*> w;
    for (const auto* p : v) {
        const bool micro = p->TipologiaPali != 1;
        if (micro ? (sld ? p->TuboSld.Eseguita : p->TuboSlu.Eseguita)
                  : p->SezionePalo() && (!sld || p->CsSld > 0))
            w.push_back(p);
    }
    LineaFnd("Verifica a Pressoflessione", true);
    RigaVuota();
    if (w.empty()) {
        LineaFnd(sld ? "Verifica SLD a pressoflessione dei pali non eseguita: nessun palo ne riporta i risultati."
                     : "Verifica a pressoflessione dei pali non eseguita: nessun palo ne riporta i risultati.",
                 true);
        RigaVuota();
        return;
    }
    LegendaFnd({"Plinto/Palo\t\t: numero del plinto o del palo;", "Tipologia\t\t: tipologia del plinto;",
                "Sez.\t\t\t: sezione di calcolo più sollecitata (profondità dalla testa del palo);",
                "Asl\t\t\t: area dell’acciaio longitudinale;", "Dcam\t\t\t: diametro della camicia (solo per micropali);",
                "Scam\t\t\t: spessore della camicia (solo per micropali);", "Cop\t\t\t: copriferro;"});
    LegendaGruppiFnd({"Azioni Sollecitanti\t: NSd\t: Sforzo Normale sollecitante della condizione di carico più gravosa;",
                "\t\t\t  MSdX\t: Momento Flettente X sollecitante di calcolo della condizione di carico più gravosa;",
                "\t\t\t  MSdY\t: Momento Flettente Y sollecitante di calcolo della condizione di carico più gravosa;",
                ta ? "Tensioni:" : "Azioni Resistenti\t\t: Nrd\t: Sforzo Normale resistente della condizione di carico più gravosa;"});
    if (ta) {
        StampaRigaRtfTabulata("    - " + vantor::Rtf_Fs + "s" + vantor::Rtf_Ft +
                              "c\t\t: tensione massima di compressione del calcestruzzo (della malta nei micropali);");
        StampaRigaRtfTabulata("    - " + vantor::Rtf_Fs + "s" + vantor::Rtf_Ft +
                              "s\t\t: tensione massima dell’acciaio (delle barre, o della camicia nei micropali);");
        LegendaFnd({"S\t\t\t: Coefficiente di sicurezza minimo della sezione (tensione ammissibile su tensione agente);"});
    } else {
        LegendaGruppiFnd({"\t\t\t  MRdX\t: Momento Flettente X resistente di calcolo della condizione di carico più gravosa;",
                          "\t\t\t  MRdY\t: Momento Flettente Y resistente di calcolo della condizione di carico più gravosa;"});
        LegendaFnd({"S\t\t\t: Coefficiente di sicurezza minimo della sezione;"});
    }
    LegendaFnd({"Esito\t\t\t: esito della verifica : V = Verificato, NV = Non Verificato;"});
    RigaVuota();
    // Under allowable stresses the records hold the section's stresses, not
    // its resistances: the table says so in its columns. "Dcam" is wide
    // enough for its bold head not to break inside the word.
    TTabellaFnd t = ta ? TTabellaFnd({650, 600, 1540, 500, 700, 560, 500, 500, 800, 800, 800, 1000, 1000, 500, 500},
                                     {"Plinto/Palo", "Filo", "Tipologia", "Sez. [cm]", "Asl [cm²]", "Dcam [mm]",
                                      "Scam [mm]", "Cop [cm]", "NSd [daN]", "MSdX [daNm]", "MSdY [daNm]",
                                      "žsžc [daN/cm²]", "žsžs [daN/cm²]", "S", "Esito"})
                       : TTabellaFnd(kColonnePressoflessioneFnd,
                                     {"Plinto/Palo", "Filo", "Tipologia", "Sez. [cm]", "Asl [cm²]", "Dcam [mm]",
                                      "Scam [mm]", "Cop [cm]", "NSd [daN]", "MSdX [daNm]", "MSdY [daNm]", "NRd [daN]",
                                      "MRdX [daNm]", "MRdY [daNm]", "S", "Esito"});
    // Over the column heads, the groups of the acting and of the resisting
    // (or stress) columns.
    const auto gruppi = [ta](TTabellaRigaRel& g) {
        const int n = ta ? 15 : 16;
        g.Svuota();
        for (int k = 0; k < n - 1; ++k)
            g.Unione(static_cast<std::size_t>(k)) = k < 7 || k == 8 || k == 9 || k == 11 || (ta ? false : k == 12) ||
                                                    k == n - 2;
        g[8] = "Azioni Sollecitanti";
        g[11] = ta ? "Tensioni" : "Azioni Resistenti";
        g.Scrivi(true, true);
        g.Svuota();
    };
    // Every row with the pile's cover after the casing's cells.
    const auto riga = [&](std::vector<std::string> celle, const std::string& cop) {
        t.Apri(gruppi);
        celle.insert(celle.begin() + 7, cop);
        t.Riga(celle);
    };
    bool senzaFlessione = false, inferiori = false, conDominio = false;
    for (const auto* p : w) {
        if (p->TipologiaPali != 1) {
            const auto& b = sld ? p->TuboSld : p->TuboSlu;
            const bool ok = b.CodPreFle == 0 && CoeffSoddisfatto(b.CsPreFle);
            if (!FiltroEsitoElemento(ok))
                continue;
            // The tube's resultant moment: one value for both planes.
            if (ta)
                riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), "-", "-", Num0Fnd(p->DCamicia),
                      Num0Fnd(p->TuboSlu.Spessore), NumFnd(b.Nsd), NumFnd(b.Msd / 100.0), "-", NumFnd(b.NRd),
                      NumFnd(b.MRd), CsFnd(b.CsPreFle), EsitoFnd(ok)},
                     "-");
            else {
                riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), "-", "-", Num0Fnd(p->DCamicia),
                      Num0Fnd(p->TuboSlu.Spessore), NumFnd(b.Nsd), NumFnd(b.Msd / 100.0), "-", NumFnd(b.NRd),
                      NumFnd(b.MRd / 100.0), "-", CsFnd(b.CsPreFle), EsitoFnd(ok)},
                     "-");
                if (b.ConDominio) {
                    RigheDominioMicropaloFnd(t, b);
                    conDominio = true;
                }
            }
            continue;
        }
        const float cs = sld ? p->CsSld : p->CsSlu;
        const uint8_t cod = sld ? p->CodPFSld : p->CodPF;
        const double asl = std::numbers::pi * p->FiArmLong * p->FiArmLong / 400.0 * p->NumFerri;
        // No combination bends the pile: the run keeps no governing section
        // and passes the check on its code; the section is then checked in
        // compression alone (the table below), not shown as a figure here.
        if (!sld && !(cs > 0) && cod == 0) {
            if (!FiltroEsitoElemento(true))
                continue;
            std::vector<std::string> r = {IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), "-", NumFnd(asl)};
            r.resize(ta ? 13 : 14, "-");
            r.push_back("V");
            riga(r, Num0Fnd(p->CopPalo));
            senzaFlessione = true;
            continue;
        }
        const bool ok = cod == 0 && CoeffSoddisfatto(cs);
        if (!FiltroEsitoElemento(ok))
            continue;
        // A record written before the damage-limit rows held the axial force
        // and the moment's components keeps the whole resisting moment in
        // the x column and nothing in the other two.
        const bool sldVecchio = p->NrdSld == 0 && p->MrdYSld == 0;
        if (ta) {
            riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), Num0Fnd(p->SezSlu), NumFnd(asl), "-", "-",
                  NumFnd(p->Nsd), NumFnd(p->MsdX / 100.0), NumFnd(p->MsdY / 100.0), NumFnd(p->SigmaClsTA),
                  NumFnd(p->SigmaFeTA), CsFnd(cs), EsitoFnd(ok)},
                 Num0Fnd(p->CopPalo));
            continue;
        }
        riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), Num0Fnd(sld ? p->SezSld : p->SezSlu),
                NumFnd(asl), "-", "-", NumFnd(sld ? p->NsdSld : p->Nsd), NumFnd((sld ? p->MsdXSld : p->MsdX) / 100.0),
                NumFnd((sld ? p->MsdYSld : p->MsdY) / 100.0),
                sld ? (sldVecchio ? "-" : NumFnd(p->NrdSld)) : NumFnd(p->NrdSlu),
                NumFnd((sld ? p->MrdXSld : p->MrdXSlu) / 100.0),
                sld ? (sldVecchio ? "-" : NumFnd(p->MrdYSld / 100.0)) : NumFnd(p->MrdYSlu / 100.0), CsFnd(cs),
                EsitoFnd(ok)},
             Num0Fnd(p->CopPalo));
        // The lower stretch's own bars and governing section, right below.
        if (p->Inferiore && !c.ArmaturaUniforme) {
            const double aslInf = std::numbers::pi * p->FiArmLong * p->FiArmLong / 400.0 * p->NumFerriInf;
            const float csInf = sld ? p->CsSldInf : p->CsSluInf;
            riga({"", "", "", Num0Fnd(sld ? p->SezSldInf : p->SezSluInf), NumFnd(aslInf), "-", "-",
                    NumFnd(sld ? p->NsdSldInf : p->NsdInf), NumFnd((sld ? p->MsdXSldInf : p->MsdXInf) / 100.0),
                    NumFnd((sld ? p->MsdYSldInf : p->MsdYInf) / 100.0), NumFnd(sld ? p->NrdSldInf : p->NrdSluInf),
                    NumFnd((sld ? p->MrdXSldInf : p->MrdXSluInf) / 100.0),
                    NumFnd((sld ? p->MrdYSldInf : p->MrdYSluInf) / 100.0), CsFnd(csInf),
                    EsitoFnd(CoeffSoddisfatto(csInf))},
                 Num0Fnd(p->CopPalo));
            inferiori = true;
        }
    }
    if (!t.Aperta())
        LineaFnd("Nessun palo da riportare con l’esito richiesto.");
    t.Chiudi();
    if (inferiori)
        LineaFnd("Le righe senza numero di plinto riportano il tratto inferiore del palo soprastante, armato con "
                 "meno barre longitudinali.");
    if (conDominio)
        LineaFnd("DOMINIO SEZIONE: punti A, B, C, D, E del dominio Momento - Sforzo normale adimensionalizzato della "
                 "camicia riempita di malta (M / MplRd, N / NplRd): A compressione semplice, B flessione semplice, "
                 "C flessione semplice con lo sforzo resistente della malta, D momento massimo, E intermedio tra A e C.");
    if (senzaFlessione)
        LineaFnd("-: nessuna combinazione sollecita il palo a flessione; la sezione è verificata a sola compressione "
                 "(vedi la verifica di resistenza a compressione).");
    RigaVuota();
}

// Shear: the concrete piles section by section, the micropiles' tube.
void TaglioPaliFnd(const std::vector<const TPlintoFnd*>& v)
{
    std::vector<const TPlintoFnd*> ca, micro;
    for (const auto* p : v) {
        if (p->TipologiaPali == 1 && p->SezionePalo())
            ca.push_back(p);
        else if (p->TipologiaPali != 1 && p->TuboSlu.Eseguita)
            micro.push_back(p);
    }
    if (ca.empty() && micro.empty()) {
        LineaFnd("Verifica a Taglio Pali", true);
        RigaVuota();
        LineaFnd("Verifica a taglio dei pali non eseguita: nessun palo ne riporta i risultati.", true);
        RigaVuota();
        return;
    }
    if (!ca.empty()) {
        LineaFnd("Verifica a Taglio Pali", true);
        RigaVuota();
        LegendaFnd({"Plinto/Palo\t: numero del plinto o del palo;", "Tipologia\t: tipologia del plinto;",
                    "Sez.\t\t: sezioni alle diverse profondità di calcolo;",
                    "Tagli Sollecitanti\t: VSdX\t: Taglio lungo X sollecitante di calcolo;",
                    "\t\t  VSdY\t: Taglio lungo Y sollecitante di calcolo;",
                    "Taglio Resistente\t: Vrd\t: Taglio resistente della sezione;",
                    "Diam. Arm. Cerc.\t: diametro dell’armatura cerchiante;",
                    "Passo Arm. Cerc.\t: passo dell’armatura cerchiante lungo il fusto del palo;",
                    "S\t\t: Coefficiente di sicurezza minimo della sezione;",
                    "Esito\t\t: esito della verifica : V = Verificato, NV = Non Verificato;"});
        RigaVuota();
        TTabellaFnd t({650, 600, 1200, 500, 850, 850, 850, 1500, 1500, 500, 500},
                      {"Plinto/Palo", "Filo", "Tipologia", "Sez [cm]", "VSdX [daN]", "VSdY [daN]", "VRd [daN]",
                       "Diam. Arm. Cerc. [mm]", "Passo Arm. Cerc. [cm]", "S", "Esito"});
        for (const auto* p : ca) {
            bool ok = p->CodTaglioPalo == 0;
            for (float cs : p->CsP)
                ok = ok && CoeffSoddisfatto(cs);
            if (!FiltroEsitoElemento(ok))
                continue;
            for (std::size_t k = 0; k < p->Z.size(); ++k) {
                const float z = p->Z[k];
                t.Riga({k == 0 ? IntFnd(p->Numero) : "", k == 0 ? FiloPaloFnd(*p) : "", k == 0 ? DescrizioneTipologia(*p) : "",
                        Num0Fnd(z), NumFnd(p->VsdXp[k]), NumFnd(p->VsdYp[k]), NumFnd(p->VrdP[k]),
                        IntFnd(p->FiStaffe), NumFnd(p->LZonaCritica >= z ? p->PassoCritico : p->Passo),
                        CsFnd(p->CsP[k]), EsitoFnd(p->CodTaglioPalo == 0 && CoeffSoddisfatto(p->CsP[k]))});
            }
        }
        if (!t.Aperta())
            LineaFnd("Nessun palo da riportare con l’esito richiesto.");
        t.Chiudi();
        RigaVuota();
    }
    if (!micro.empty()) {
        LineaFnd("Verifica a Taglio Micropali", true);
        RigaVuota();
        LegendaFnd({"Plinto/Palo\t\t: numero del plinto o del palo;", "Tipologia\t\t: tipologia del palo;",
                    "Dcam\t\t\t: diametro della camicia (solo per micropali);",
                    "Scam\t\t\t: spessore della camicia (solo per micropali);",
                    "Taglio Sollecitante\t: VSd\t: Taglio sollecitante di calcolo;",
                    "Taglio Resistente\t\t: Vrd\t: Taglio resistente della sezione;",
                    "S\t\t\t: Coefficiente di sicurezza minimo della sezione;",
                    "Esito\t\t\t: esito della verifica : V = Verificato, NV = Non Verificato;"});
        RigaVuota();
        TTabellaFnd t({650, 500, 1800, 500, 500, 850, 850, 500, 500},
                      {"Plinto/Palo", "Filo", "Tipologia", "Dcam [mm]", "Scam [mm]", "VSd [daN]", "VRd [daN]", "S",
                       "Esito"});
        for (const auto* p : micro) {
            const auto& b = p->TuboSlu;
            const bool ok = b.CodTaglio == 0 && CoeffSoddisfatto(b.CsTaglio);
            if (!FiltroEsitoElemento(ok))
                continue;
            t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), Num0Fnd(p->DCamicia), Num0Fnd(b.Spessore),
                    NumFnd(b.Vsd), NumFnd(b.VRd), CsFnd(b.CsTaglio), EsitoFnd(ok)});
        }
        if (!t.Aperta())
            LineaFnd("Nessun palo da riportare con l’esito richiesto.");
        t.Chiudi();
        RigaVuota();
    }
}

// The plain-concrete compression of the pile section (NTC 2018 §7.2.5).
void CompressionePaliFnd(const std::vector<const TPlintoFnd*>& v, bool sld)
{
    TTabellaFnd t({650, 600, 1400, 1000, 1500, 1500, 500, 500},
                  {"Plinto/Palo", "Filo", "Tipologia", "Area Sezione [cm²]", "NEd [daN]", "NRd [daN]", "S", "Esito"});
    bool titolo = false;
    for (const auto* p : v) {
        const auto& q = sld ? p->CompressioneSld : p->Compressione;
        if (!q.Eseguita)
            continue;
        const bool ok = q.Esito && q.Cod == 0;
        if (!FiltroEsitoElemento(ok))
            continue;
        if (!titolo) {
            RigaVuota();
            LineaFnd("Verifica di resistenza a compressione sezione CLS punto 7.2.5 delle N.T.C.", true);
            RigaVuota();
            LegendaFnd({"Plinto/Palo\t: numero del plinto o del palo;", "Tipologia\t: tipologia del plinto;",
                        "Area Sezione\t: area della sezione trasversale;",
                        "NEd\t\t: sforzo normale a compressione massimo di calcolo;",
                        "NRd\t\t: resistenza massima a compressione della sezione di solo calcestruzzo;",
                        "S\t\t: Coefficiente di sicurezza minimo della sezione;",
                        "Esito\t\t: esito della verifica : V = Verificato, NV = Non Verificato;"});
            RigaVuota();
            titolo = true;
        }
        t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), NumFnd(q.Agente), NumFnd(q.Resistente),
                NumFnd(q.Ammissibile), CsFnd(q.Cs), EsitoFnd(ok)});
    }
    t.Chiudi();
}

// The small-diameter piles injected in pressure (resin piles): the theory of
// their vertical capacity once, when some plinth uses such a type, then the
// in-situ readings of each type whose limit load the check derived from
// them (not given by the user), once per type, under the first plinth that
// uses it. The floors ticked and the outcome filter do not apply: the
// readings are the type's data. Returns whether anything was written.
bool PaliIniettatiFnd(const TContestoFnd& c)
{
    namespace v = vantor;
    std::vector<std::pair<const TPlintoFnd*, const vantor2::TTipologiaPlinti*>> pali;
    bool presenti = false;
    for (const auto& p : c.Plinti) {
        const auto* t = c.Tipologia(p);
        if (!t || t->CategoriaPalo != vantor2::TTipologiaPlinti::PaloResina)
            continue;
        presenti = true;
        if (!t->CaricoLimiteImposto)
            pali.emplace_back(&p, t);
    }
    if (!presenti)
        return false;
    const std::string alfa = v::Rtf_Fs + "a" + v::Rtf_Ft;
    ImpostaCarattereTesto();
    v::StampaGenCr3(v::Rtf_B1 + "Pali di piccolo diametro iniettati" + v::Rtf_B0);
    RigaVuota();
    LineaFnd("Per i pali di piccolo diametro in resina, iniettati in pressione, si farà riferimento alla teoria di "
             "Bustamante e Doix (1985) per la previsione del carico limite di progetto basando la caratterizzazione "
             "del terreno essenzialmente sui valori della pressione limite o dei risultati di prove in sito SPT");
    LineaFnd("L’espressione generale della capacità portante verticale del palo(Qult) è data dalla somma della "
             "portata limite di base (Qbase) e dalla portata limite per attrito laterale(Qlaterale):");
    RigaVuota();
    LineaFnd("Qult = Qbase + Qlaterale = 0.15* Qlaterale+ Qlaterale", false, 2);
    LineaFnd("dove");
    LineaFnd("\tQbase = 0.15* Qlaterale;");
    StampaRigaRtfTabulata("\tQlaterale=" + v::Rtf_Fs + "p" + v::Rtf_Ft + "*Ds*Ls*s");
    LineaFnd("con");
    StampaRigaRtfTabulata("\tDs= " + alfa + "D con " + alfa +
                          " coefficiente maggiorativo del diametro della perforazione funzione della tipologia di "
                          "terreno");
    LineaFnd("\tLs= lunghezza della zona iniettata;");
    LineaFnd("\ts= resistenza tangenziale all’interfaccia fra zona iniettata e terreno");
    if (pali.empty())
        return true;
    RigaVuota();
    LineaFnd("- Caratteristiche Pali iniettati -", true, 2);
    RigaVuota();
    LegendaFnd({"Palo\t\t: numero del palo;", "Tipologia\t: tipologia del palo;", "Profondità\t: profondità di prova;",
                "Nspt/Plim\t: valori rilevati dalla prova in sito"});
    StampaRigaRtfTabulata(alfa + "i\t\t: coefficiente maggiorativo del diametro della perforazione funzione della "
                                 "tipologia di terreno");
    LegendaFnd({"Tipo\t\t:indicazione del tipo di terreno e del tipo di iniezione (SG1, SG2, AL1, AL2, MC1, MC2, R1, "
                "R2)"});
    RigaVuota();
    ImpostaCarattereTabelle();
    {
        // The limit pressures are kept in daN/cm², as the type's editor takes them.
        TTabellaFnd t({1200, 1200, 1200, 1200, 1200, 1200},
                      {"Palo", "Tipologia", "Profondità [cm]", "Nspt/Plim [n°/ daN/cm²]", alfa + "i", "Tipo"}, true);
        static const char* const tipi[8] = {"SG1", "SG2", "AL1", "AL2", "MC1", "MC2", "R1", "R2"};
        std::vector<int32_t> stampate;
        for (const auto& [p, tp] : pali) {
            if (std::find(stampate.begin(), stampate.end(), p->NumTipo) != stampate.end())
                continue;
            stampate.push_back(p->NumTipo);
            bool primo = true;
            for (const auto& l : tp->ProveInSito) {
                t.Riga({primo ? IntFnd(p->Numero) : "", primo ? IntFnd(p->NumTipo) : "", NumFnd(l.Profondita),
                        NumFnd(l.Valore), NumFnd(l.Valore2), l.Tipo < 8 ? tipi[l.Tipo] : "-"});
                primo = false;
            }
        }
    }
    ImpostaCarattereTesto();
    return true;
}

void StampaVerificaPaliCarichiVerticali(const std::vector<const TPlintoFnd*>& v)
{
    TTabellaFnd t({650, 500, 1600, 700, 600, 600, 650, 600, 500},
                  {"Plinto/Palo", "Filo", "Tipologia", "Qsd [t]", "Qb [t]", "Ql [t]", "Qu [t]", "Sq", "Esito"});
    for (const auto* p : v) {
        if (!p->QlimSldEseguita)
            continue;
        const bool ok = p->CodQlimSld == 0;
        if (!FiltroEsitoElemento(ok))
            continue;
        t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), NumFnd(p->QlimSld[0] / 1000.0),
                NumFnd(p->QlimSld[1] / 1000.0), NumFnd(p->QlimSld[2] / 1000.0), NumFnd(p->QlimSld[3] / 1000.0),
                CsFnd(p->QlimSld[4]), EsitoFnd(ok)});
        RiepilogoSicurezzaFondazioni().PaliSld.Aggiungi(p->QlimSld[4]);
    }
    if (!t.Aperta())
        LineaFnd("Nessun palo da riportare con l’esito richiesto.");
    t.Chiudi();
}

// The service stresses of the governing section of each pile.
void EsercizioPaliFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    std::vector<const TPlintoFnd*> w, micro;
    for (const auto* p : v) {
        if (p->TipologiaPali == 1 && (p->SlePalo[0] || p->SlePalo[1] || p->SlePalo[2]))
            w.push_back(p);
        if (p->TipologiaPali != 1 && (p->SleMicro[0].Eseguita || p->SleMicro[1].Eseguita || p->SleMicro[2].Eseguita))
            micro.push_back(p);
    }
    if (w.empty() && micro.empty())
        return;
    RigaVuota();
    LineaFnd("- Verifiche Stati Limite di Esercizio -", true, 2);
    RigaVuota();
    LineaFnd("Stato Tensionale", true);
    RigaVuota();
    LegendaFnd({"Comb.\t\t: tipo di combinazione: caratteristica, frequente e quasi permanente;"});
    if (!w.empty())
        LegendaFnd({"Sez.\t\t: sezione di calcolo più sollecitata (profondità dalla testa del palo);",
                    "N, Mx, My\t: sollecitazioni di esercizio della sezione;"});
    if (!micro.empty())
        LegendaFnd({"Dcam, Scam\t: diametro e spessore della camicia del micropalo;",
                    "N, M\t\t: sollecitazioni di esercizio del micropalo;"});
    const std::string sg = vantor::Rtf_Fs + "s" + vantor::Rtf_Ft;
    StampaRigaRtfTabulata(sg + "c, " + sg + "s\t: tensioni di esercizio del calcestruzzo e dell’acciaio;");
    if (!micro.empty())
        StampaRigaRtfTabulata(sg + "s,min, " + sg + "s,max\t: tensioni minima e massima dell’acciaio della camicia;");
    StampaRigaRtfTabulata(sg + "c,lim, " + sg + "s,lim\t: tensioni limite della verifica (\"-\" dove la "
                               "combinazione non ne prevede);");
    LegendaFnd({"S\t\t: Coefficiente di sicurezza;", "Esito\t\t: V = Verificato, NV = Non Verificato;"});
    RigaVuota();
    // A limit of 0 is none: the combination has no limit of its own.
    auto limite = [](float l) { return l > 0 ? NumFnd(l) : std::string("-"); };
    auto gruppi = [](TTabellaRigaRel& r, std::initializer_list<std::tuple<int, int, const char*>> g) {
        r.Svuota();
        for (const auto& [a, b, t] : g) {
            r[static_cast<std::size_t>(a)] = t;
            r.Unisci(static_cast<std::size_t>(a), static_cast<std::size_t>(b));
        }
        r.Scrivi(true, true);
        r.Svuota();
    };
    if (!w.empty()) {
        TTabellaFnd t({650, 600, 1200, 1000, 600, 850, 850, 850, 850, 850, 850, 850, 500, 500},
                      {"Plinto/Palo", "Filo", "Tipologia", "Comb.", "Sez. [cm]", "N [daN]", "Mx [daNm]", "My [daNm]",
                       "žsžc [daN/cm²]", "žsžs [daN/cm²]", "žsžc,lim [daN/cm²]", "žsžs,lim [daN/cm²]", "S", "Esito"},
                      true);
        bool testata = false, inferiori = false;
        for (const auto* p : w) {
            const bool inf = p->Inferiore && !c.ArmaturaUniforme;
            bool ok = true;
            for (std::size_t k = 0; k < 3; ++k)
                if (p->SlePalo[k])
                    ok = ok && p->CodSleP[k] == 0 && CoeffSoddisfatto(p->CsSleP[k]) &&
                         (!inf || CoeffSoddisfatto(p->CsSlePInf[k]));
            if (!FiltroEsitoElemento(ok))
                continue;
            bool primo = true;
            for (std::size_t k = 0; k < 3; ++k) {
                if (!p->SlePalo[k])
                    continue;
                if (!testata) {
                    t.Apri([&](TTabellaRigaRel& r) {
                        gruppi(r, {{0, 4, ""}, {5, 7, "Azioni Sollecitanti"}, {8, 9, "Tensioni"},
                                    {10, 11, "Tensioni Limite"}, {12, 13, ""}});
                    });
                    testata = true;
                }
                t.Riga({primo ? IntFnd(p->Numero) : "", primo ? FiloPaloFnd(*p) : "", primo ? DescrizioneTipologia(*p) : "",
                        NomeCombinazioneFnd(k), Num0Fnd(p->ZSle[k]), NumFnd(p->NSle[k]), NumFnd(p->MxSle[k] / 100.0),
                        NumFnd(p->MySle[k] / 100.0), NumFnd(p->SigmaCP[k]), NumFnd(p->SigmaSP[k]), limite(p->LimC[k]),
                        limite(p->LimS[k]), CsFnd(p->CsSleP[k]),
                        EsitoFnd(p->CodSleP[k] == 0 && CoeffSoddisfatto(p->CsSleP[k]))});
                // The lower stretch under the same combination and limits.
                if (inf) {
                    t.Riga({"", "", "", "", Num0Fnd(p->ZSleInf[k]), NumFnd(p->NSleInf[k]),
                            NumFnd(p->MxSleInf[k] / 100.0), NumFnd(p->MySleInf[k] / 100.0), NumFnd(p->SigmaCPInf[k]),
                            NumFnd(p->SigmaSPInf[k]), limite(p->LimC[k]), limite(p->LimS[k]), CsFnd(p->CsSlePInf[k]),
                            EsitoFnd(CoeffSoddisfatto(p->CsSlePInf[k]))});
                    inferiori = true;
                }
                primo = false;
            }
        }
        if (!t.Aperta())
            LineaFnd("Nessun palo da riportare con l’esito richiesto.");
        t.Chiudi();
        if (inferiori)
            LineaFnd("Le righe senza combinazione riportano il tratto inferiore del palo, armato con meno barre "
                     "longitudinali, sotto la combinazione della riga precedente.");
    }
    // The text size back for what follows, with or without the table above.
    ImpostaCarattereTesto();
    if (micro.empty())
        return;
    RigaVuota();
    TTabellaFnd t({650, 600, 1200, 1000, 600, 600, 850, 850, 850, 850, 850, 850, 850, 500, 500},
                  {"Plinto/Palo", "Filo", "Tipologia", "Comb.", "Dcam [mm]", "Scam [mm]", "N [daN]", "M [daNm]",
                   "žsžc [daN/cm²]", "žsžs,min [daN/cm²]", "žsžs,max [daN/cm²]", "žsžc,lim [daN/cm²]",
                   "žsžs,lim [daN/cm²]", "S", "Esito"},
                  true);
    bool testata = false;
    for (const auto* p : micro) {
        bool ok = true;
        for (const auto& q : p->SleMicro)
            if (q.Eseguita)
                ok = ok && q.Cod == 0 && CoeffSoddisfatto(q.Cs);
        if (!FiltroEsitoElemento(ok))
            continue;
        bool primo = true;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto& q = p->SleMicro[k];
            if (!q.Eseguita)
                continue;
            if (!testata) {
                t.Apri([&](TTabellaRigaRel& r) {
                    gruppi(r, {{0, 5, ""}, {6, 7, "Azioni Sollecitanti"}, {8, 10, "Tensioni"},
                                {11, 12, "Tensioni Limite"}, {13, 14, ""}});
                });
                testata = true;
            }
            t.Riga({primo ? IntFnd(p->Numero) : "", primo ? FiloPaloFnd(*p) : "", primo ? DescrizioneTipologia(*p) : "",
                    NomeCombinazioneFnd(k), Num0Fnd(p->DCamicia), Num0Fnd(q.Spessore), NumFnd(q.N),
                    NumFnd(q.M / 100.0), NumFnd(q.SigmaC), NumFnd(q.SigmaSMin), NumFnd(q.SigmaSMax), limite(q.LimC),
                    limite(q.LimS), CsFnd(q.Cs), EsitoFnd(q.Cod == 0 && CoeffSoddisfatto(q.Cs))});
            primo = false;
        }
    }
    (void)c;
    if (!t.Aperta())
        LineaFnd("Nessun micropalo da riportare con l’esito richiesto.");
    t.Chiudi();
}

} // namespace

// ---------------------------------------------------------------------------

void TEstremiFattoriFnd::Aggiungi(float cs)
{
    if (!std::isfinite(cs) || cs >= 9999.0f)
        return;
    Min = Stampati ? std::min(Min, cs) : cs;
    Max = Stampati ? std::max(Max, cs) : cs;
    Stampati = true;
}

TEstremiPortanzaFondazioni& RiepilogoSicurezzaFondazioni()
{
    static TEstremiPortanzaFondazioni e;
    return e;
}

void DescriviTipoPlinto(int32_t tipo, uint8_t tipologiaPali, std::string& testo)
{
    DescriviTipoPlintoComune(tipologiaPali, tipo, testo);
}

std::string StatoRecordPlintiRel(const nubrel::TInputMovra& m) { return MotivoRecordPlintiFnd(m, nullptr); }

std::string DatiPlintiRel(const nubrel::TInputMovra& m, std::vector<TDatiPlintoRel>& plinti)
{
    plinti.clear();
    std::vector<TPlintoFnd> v;
    const std::string motivo = MotivoRecordPlintiFnd(m, &v);
    if (!motivo.empty())
        return motivo;
    const TContestoFnd c(m);
    for (const auto& p : v) {
        TDatiPlintoRel d;
        d.Numero = p.Numero;
        d.Piano = p.Piano;
        d.SottoElemento = p.Origine != 0;
        d.Filo = p.Elemento;
        d.IndicePalo = p.PrimoPalo;
        d.NumTipo = p.NumTipo;
        d.Tipo = p.Tipo;
        d.EccX = p.PianoX;
        d.EccY = p.PianoY;
        d.Ax_R = p.Ax_R;
        d.Bx_Ra = p.Bx_Ra;
        d.By = p.By;
        d.Hc = p.Hc;
        d.Cx = p.Cx;
        d.Cy = p.Cy;
        d.Ht_Hb = p.Ht_Hb;
        d.Hs = p.Hs;
        d.Ay_Rp = p.Ay_Rp;
        d.Cop = p.Cop;
        d.Tipologia = DescrizioneTipologia(p);
        d.Colonna = c.NomeColonna(p);
        d.Cls = c.NomeCls(p);
        d.Barre = c.NomeAcciaio(p);
        d.AcciaioStrutturale = c.NomeAcciaioCarpenteria(p);
        d.LunghezzaPalo = c.LunghezzaPalo(p);
        d.Resina = c.Iniettato(p);
        d.TipologiaPali = p.TipologiaPali;
        d.CopPalo = p.CopPalo;
        d.Lambda = p.Lambda;
        d.Lc = p.Lc;
        d.Flessibile = p.Flessibile;
        d.Kh = p.Kh;
        d.DCamicia = p.DCamicia;
        d.SpessoreCamicia = p.TuboSlu.Spessore;
        plinti.push_back(std::move(d));
    }
    return {};
}

std::string CedimentiPlintiRel(const nubrel::TInputMovra& m, std::vector<TCedimentiPlintoRel>& plinti)
{
    plinti.clear();
    std::vector<TPlintoFnd> v;
    const std::string motivo = MotivoRecordPlintiFnd(m, &v);
    if (!motivo.empty())
        return motivo;
    for (const auto& p : v) {
        if (!p.Diretto() && !p.Fondazione())
            continue;
        TCedimentiPlintoRel c;
        c.Numero = p.Numero;
        c.Filo = FiloPaloFnd(p);
        c.Tipologia = DescrizioneTipologia(p);
        c.SuPali = !p.Diretto();
        for (std::size_t k = 0; k < 3; ++k) {
            c.Istantaneo[k] = p.CedIst[k];
            c.Consolidazione[k] = p.CedConsol[k];
            c.Totale[k] = p.Cedtot[k];
            c.AccorciamentoPalo[k] = p.CedPaloAccorc[k];
        }
        plinti.push_back(std::move(c));
    }
    return {};
}

void StampaTitoloAllegatoPlintiPali()
{
    vantor::IncrementaParagrafo(2);
    const std::string idx = vantor::GeneraIndiceParagrafo();
    ++ContatoreAllegati;
    StampaTitoloParagrafo(idx + " ALLEGATO " + LetteraNumerazione(ContatoreAllegati, false) +
                          " - (Verifiche Plinti e Pali di fondazione)");
    vantor::StampaBold = false;
    RigaVuota();
}

void StampaVerificaPlinti(const nubrel::TInputMovra& m, int id)
{
    RiepilogoSicurezzaFondazioni().Plinti = {};
    RiepilogoSicurezzaFondazioni().PlintiSld = {};
    StampaTitoloParagrafoNumerato(3, " Verifica Plinti.");
    ImpostaCarattereTesto();
    LineaFnd("- Calcolo delle sollecitazioni di progetto -");
    RigaVuota();
    LineaFnd("Per il calcolo della struttura e valutare l’interazione della stessa con le opere di fondazione, nei "
             "nodi in cui sono presenti dei plinti, si fa l’ipotesi di vincolo di tipo incastro oppure vincoli "
             "cedevoli elasticamente.");
    LineaFnd("L’ipotesi di vincoli cedevoli equivale ad inserire sei molle nel nodo: tre per gli spostamenti "
             "traslazionali e tre per controllare le rotazioni. Le rigidezze delle molle vengono ottenute in funzione "
             "del tipo e delle caratteristiche geometriche del plinto.");
    TContestoFnd c(m);
    if (c.Normativa == vantor::TNormativa::Eurocodici)
        LineaFnd("Il progetto dei plinti di fondazione allo stato limite ultimo, viene eseguito in funzione delle "
                 "sollecitazioni agenti ottenute dall’analisi della struttura.");
    else
        LineaFnd("Per la verifica verrà adottato il metodo agli stati limite.");
    RigaVuota();
    const std::string motivo = MotivoRecordPlintiFnd(m, &c.Plinti);
    if (!motivo.empty()) {
        ParagrafoNonVerificato(id, motivo);
        return;
    }
    GeometriaSuPaliFnd(c);
    GeometriaDirettiFnd(c);
    AzioniPerCombinazioneFnd(c, id == 148);
    AzioniFnd(c);
    VerificheUnPaloFnd(c);
    VerifichePiuPaliFnd(c);
    VerificheDirettiFnd(c);
    VerificheBicchieriFnd(c);
    ImpostaCarattereTesto();
    RigaVuota(2);
}

void StampaTeoriaPali()
{
    namespace v = vantor;
    const std::string fs = v::Rtf_Fs, ft = v::Rtf_Ft, a1 = v::Rtf_A1, a0 = v::Rtf_A0, p1 = v::Rtf_P1, p0 = v::Rtf_P0;
    auto gr = [&](const char* l) { return fs + l + ft; };
    auto testo = [](const std::string& t) { StampaRigaFormattata(t, false, 3); };
    auto aperto = [](const std::string& t) { StampaTestoFormattato(t, false, 3); };
    auto centrato = [](const std::string& t) { StampaRigaFormattata(t, false, 2); };
    auto titolo = [](const std::string& t, bool corsivo) {
        StampaRigaFormattata(t, true, 3, corsivo);
        v::StampaBold = v::StampaItalic = false;
    };
    auto formula = [](const std::string& t) {
        v::StampaAlign = 2;
        StampaRigaRtfTabulata(t);
        v::StampaAlign = 3;
    };
    auto rtf = [](const std::string& t) { StampaRigaRtfTabulata(t); };
    auto vuota = [] { v::StampaCr3(""); };

    const uint8_t codice = checkdata::PreferenzeVerifiche().Plinti.b[FndPref::Slu_TipoCalcolo];
    const int metodo = codice <= 5 ? codice : 0;
    static const char* const nomi[6] = {"Bowles",   "Kerisel - Caqout",  "Terzaghi",
                                        "Lancellotta", "Meyerhof - (Qc)", "Meyerhof - (Nspt)"};
    const std::string nome = nomi[metodo];

    testo("Per ogni plinto su pali, viene progettato il palo piu sollecitato combinando le azioni trasmesse dalla "
          "sovrastruttura.");
    testo("Viene determinata la lunghezza critica Lc tenendo in conto le proprietà meccaniche del terreno di "
          "fondazione con la relazione:");
    vuota();
    formula("Lc = D[Ecls/Gt(1 + 0.75 · " + gr("n") + "t)]" + a1 + "2/7" + a0);
    vuota();
    testo("dove:");
    testo("  D\t= diametro palo;");
    testo("  Ecls\t= modulo elastico del calcestruzzo;");
    testo("  Gt\t= modulo di taglio del terreno;");
    rtf(fs + "  n" + ft + "t\t= coefficiente di poisson del terreno;");
    vuota();
    testo("Il calcolo delle sollecitazioni lungo il palo, viene eseguito facendo riferimento ad un modello di suolo "
          "alla Winkler:");
    testo("si determina il valore della lunghezza caratteristica:");
    vuota();
    formula(gr("l") + " = [(4 · Ecls · J) / (Kh · D)]" + a1 + "1/4" + a0);
    vuota();
    testo("dove:");
    testo("  D\t= diametro palo;");
    testo("  Kh\t= modulo d reazione orizzontale del terreno;");
    rtf("  Ecls · J\t= Ecls · " + fs + "  p" + ft + " · D" + a1 + "4" + a0 + " / 64");
    vuota();
    aperto("dall’equazione differenziale della linea elastica, in funzione della profondità, si determina "
           "l’andamento delle sollecitazioni e degli spostamenti ");
    testo("con la profondità.");
    aperto("La verifica dell’instabilità del palo immerso nel terreno, assimilato ad un solido elastico viene eseguita "
           "calcolando il carico critico ");
    testo("del palo con la relazione di Timoshenko e Gere:");
    vuota();
    formula("Pk = 2 · (Kh · Dp · Ea · Jp)" + a1 + "0.5" + a0);
    vuota();
    testo("dove:");
    testo("  Pk\t: carico critico palo;");
    testo("  Kh\t: modulo di reazione orizzontale del terreno;");
    testo("  Dp\t: diametro del palo;");
    testo("  Ea\t: modulo elastico dell’acciaio d’armatura;");
    testo("  Jp\t: momento d’inerzia della sezione omogeneizzata del palo; ");
    vuota();
    testo("Il carico limite orizzontale Hlim nel caso di terreni coesivi viene assunto pari a :");
    vuota();
    centrato("Hlim = 9 · Cu · D · (L - 1.5D)");
    vuota();
    testo("dove:");
    testo("  Cu\t= resistenza a taglio del terreno;");
    testo("  D\t= Diametro del palo;");
    testo("  L \t= lunghezza del palo;");
    vuota();
    testo("Nel caso di terreno incoerente il carico limite può essere ottenuto dalla seguente relazione:");
    vuota();
    formula("Hlim = 1.5 · Kp · " + gr("s") + "´ vo · D · L");
    vuota();
    testo("dove:");
    testo("  Kp\t= coefficiente di spinta passivo del terreno;");
    rtf(fs + "  s" + ft + "´vo\t= tensione efficace del terreno;");
    testo("  D\t= Diametro del palo;");
    testo("  L \t= lunghezza del palo ;");
    vuota();
    aperto("L’espressione generale della capacità portante verticale del palo(Qult) è data dalla somma della portata "
           "limite di base (Qbase) e ");
    testo("dalla portata limite per attrito laterale(Qlaterale) meno il peso proprio del palo (Wpalo):");
    vuota();
    centrato("Qult = Qbase + Qlaterale - Wpalo");
    vuota();
    testo("La teoria utilizzata per il calcolo della portata è stata quella di " + nome);
    vuota();
    titolo(" - Teoria di " + nome, false);
    const std::string intro = "La portata di base e quella laterale del singolo palo vengono calcolate con le "
                              "espressioni seguenti:";
    switch (metodo) {
    case 0:
        vuota();
        testo(intro);
        vuota();
        titolo(" - Portata di Base -", true);
        vuota();
        centrato("Qbase = (Qu · Nq · Sq · Dq + c · Nc) · Ab");
        vuota();
        testo("dove:");
        testo("  Ab\t= area della superficie di base del palo;");
        testo("  Qu\t= pressione geostatica raggiunta dalla punta del palo;");
        testo("  Nc, Nq\t= fattori di capacità portante, funzione del diametro del palo (Nc =7÷9);");
        testo("  Dq, Sq\t= fattori correttivi;");
        testo("  c\t= coesione dello strato alla punta.");
        vuota();
        rtf("  Nq\t= e" + fs + a1 + "p" + ft + "· tan(" + gr("j") + ")" + a0 + " · tan²(45 + " + gr("j") + " / 2);");
        rtf("  Sq\t= 1 + tan(" + gr("j") + ");");
        rtf("  Dq\t= 1 + 2tan(" + gr("j") + ") · (1 - sin(" + gr("j") + "))² · tan" + a1 + "-1" + a0 + "(Lp / D);");
        vuota();
        titolo(" - Portata per attrito laterale -", true);
        vuota();
        rtf("Qlaterale = " + gr("S") + "Al · fj");
        rtf("fi = " + gr("a") + " · c + qi · ko · tan(" + gr("d") + ");");
        vuota();
        testo("dove:");
        testo("  Al\t= superficie laterale del palo;");
        testo("  c\t= coesione;");
        rtf(fs + "  a" + ft + "\t\t= coefficiente d’adesione o di mobilitazione dell’attrito laterale, funzione della "
                             "coesione non drenata (" +
            gr("a") + "= 0.4 ÷ 0.9);");
        testo("  ko\t= coefficiente di spinta orizzontale;");
        testo("  ql\t= pressione geostatica alla profondità della punta (data dal peso di volume naturale del "
              "terreno);");
        rtf(fs + "  d" + ft + "\t\t= angolo dell’attrito efficace dipendente dell’angolo di attrito " + gr("j"));
        break;
    case 1:
        vuota();
        testo(intro);
        testo("Nel caso di terreni coerenti la portanza laterale assume la forma:");
        vuota();
        formula("Qf = (" + gr("p") + " · d · " + gr("g") + " · " + gr("D") + "H · z) · (k1 · tan" + fs + " j" + ft + ");");
        vuota();
        StampaTestoRtf("dove k1 · tan" + gr("j") + " è un parametro che dipende dall’angolo del terreno è il suo valore "
                       "varia da 0.186 ÷ 5.90. Mentre per le sabbie e le ");
        StampaTestoRtf("ghiaie si usa la relazione di Dörr, in cui il coefficiente di attrito tra  terreno e palo è "
                       "indicato con la lettera f funzione di " +
                       gr("j") + " e varia ");
        testo("da 0.3 ÷ 0.6;");
        vuota();
        testo("La portata di base viene valutata con la relazione:");
        vuota();
        v::StampaAlign = 2;
        StampaTestoRtf("Qb = Ab · [(c · Nc) + (" + gr("g") + " · H · Nq)]");
        v::StampaAlign = 3;
        vuota();
        aperto("in cui c è la coesione e per i pali Nc ,varia tra 7,00 ÷ 9,50, vengono distinti per pali trivellati "
               "valori di Nq = 1 ÷ 65 e per pali ");
        rtf("infissi Nq = 1 ÷ 355 in funzione dell’angolo " + gr("j") + ".");
        break;
    case 2:
        vuota();
        testo(intro);
        vuota();
        titolo(" - Portata di Base -", true);
        vuota();
        formula("Qbase = [1.2 · c · Nc + " + gr("g") + " · Lp · Nq + 0.3 · " + gr("g") + " · Dp · N" + gr("g") +
                "] · Ap");
        vuota();
        testo("dove:");
        testo("  Ap\t\t= area della superficie di base del palo;");
        rtf("  Nc,Nq,N" + gr("g") + "\t= fattori di capacità portante in funzione dell’angolo " + gr("j") + ";");
        vuota();
        titolo(" - Portata per attrito laterale -", true);
        vuota();
        formula("Qlaterale = Al · fs = (" + gr("a") + " · su) · Al");
        vuota();
        testo("dove:");
        testo("  Al\t= area della superficie laterale del palo;");
        testo("  fs\t= è il valore medio a rottura dell’attrito e dell’aderenza per unità di superficie di contatto "
              "tra pareti laterali del palo e");
        testo("\t    terreno;");
        rtf(fs + "  a" + ft + "\t\t= coefficiente funzione del tipo di terreno e dalle modalità esecutive del palo, "
                             "variabile da 0.45 ÷ 0.52, si assume pari");
        testo("\t    a 0.47;");
        testo("  su\t= resistenza a taglio non drenata;");
        break;
    case 3:
        vuota();
        testo(intro);
        vuota();
        titolo(" - Portata di Base -", true);
        vuota();
        formula("Qbase = (su · Nc + " + gr("sn") + "0) · Ab");
        vuota();
        testo("dove:");
        testo("  Ap\t= area della superficie di base del palo;  ");
        rtf(fs + "  sn" + ft + "0\t= tensione verticale agente alla quota raggiunta dalla punta del palo;");
        testo("  Nc\t= fattore di capacità portante (Nc = 9);");
        vuota();
        titolo(" - Portata per attrito laterale -", true);
        vuota();
        formula("Qlaterale = As · fs = (" + gr("a") + " · su) · As");
        vuota();
        testo("dove:");
        testo("  As\t= area della superficie laterale del palo;");
        testo("  fs\t=  valore medio dell’aderenza palo;");
        rtf(fs + "  a" + ft + "\t\t= coefficiente empirico dipendente dal tipo di terreno e dalle modalità esecutive "
                             "del palo;");
        testo("  su\t= resistenza a taglio non drenata");
        break;
    default: {
        // Meyerhof's correlations with the in-situ tests.
        aperto("Il carico limite di un palo viene valutato correlando i risultati di prove in sito con la portanza ");
        aperto("laterale e di punta del palo stesso. Le relazioni proposte da Meyerhof, valide per la stima della ");
        rtf("Q" + p1 + "laterale" + p0 + " e della Q" + p1 + "punta" + p0 + "dei pali infissi, sono le seguenti:");
        vuota();
        const int corpo = v::StampaCharSize;
        auto sigma = [&](auto scrivi) {
            v::StampaCharSize = 18;
            scrivi(gr("S"));
            v::StampaCharSize = 10;
        };
        if (metodo == 5) {
            StampaTestoRtf("Q" + p1 + "laterale" + p0 + "\t(t) = ");
            sigma([](const std::string& t) { StampaTestoRtf(t); });
            StampaTestoRtf("(Q" + p1 + "lat" + p0 + ") = ");
            sigma([](const std::string& t) { StampaTestoRtf(t); });
            rtf("(0.2 • A" + p1 + "lat" + p0 + " • Nspt)");
            vuota();
            rtf("Q" + p1 + "punta" + p0 + "\t(t) = 40 • A" + p1 + "base" + p0 + " • Nspt" + p1 + "punta" + p0);
            vuota();
            rtf("Dove: \tA" + p1 + "lat" + p0 + "\t= area laterale del palo dello strato di terreno in m².");
            rtf("\tA" + p1 + "base" + p0 + "\t= area di base del palo dello strato di terreno in m².");
            rtf("\tNspt\t= numero di colpi medio nello strato.");
        } else {
            v::StampaGen3("Q" + p1 + "laterale" + p0 + "\t(t) = ");
            sigma([](const std::string& t) { v::StampaGen3(t); });
            v::StampaGenCr3("(Q" + p1 + "lat" + p0 + ")");
            vuota();
            v::StampaCr3("dove si ha per il valore della portanza laterale dello strato:");
            vuota();
            v::StampaGenCr3("\tQ" + p1 + "lat" + p0 + "= • A" + p1 + "lat" + p0 + " • f" + p1 + "s" + p0 +
                            "\tvalida per terreni coesivi;");
            vuota();
            v::StampaGenCr3("\tQ" + p1 + "lat" + p0 + "= 2 • A" + p1 + "lat" + p0 + " • f" + p1 + "s" + p0 +
                            "\tvalida per terreni incoerenti;");
            vuota();
            v::StampaGenCr3("Q" + p1 + "punta" + p0 + "(t) = A" + p1 + "base" + p0 + " • f" + p1 + "s" + p0 + p1 +
                            "punta" + p0);
            vuota();
            v::StampaGenCr3("Dove: \tA" + p1 + "lat" + p0 + "\t= area laterale del palo dello strato di terreno in m².");
            v::StampaGenCr3("\tA" + p1 + "base" + p0 + "\t= area di base del palo dello strato di terreno in m².");
            v::StampaGenCr3("\tf" + p1 + "s" + p0 + "\t= stima della resistenza laterale unitaria media (De Beer): ");
            v::StampaGenCr3("\t\t   f" + p1 + "s" + p0 + " = qc / 200 se qc " + fs + "³" + ft + " 20 MPa");
            v::StampaGenCr3("\t\t   f" + p1 + "s" + p0 + " = qc / 150 se qc < 20 MPa");
            v::StampaGenCr3("\tqc\t= resistenza di punta media nello strato.");
        }
        v::StampaCharSize = corpo;
        break;
    }
    }
    vuota();
}

// The value of a section's envelope that governs: the one of larger
// magnitude, the largest when they are equal.
std::pair<float, int> GovernanteLungoPaloFnd(const checks::TAzioniLungoPaloGruppo::TEstremo& e)
{
    return std::fabs(e.min) > std::fabs(e.max) ? std::pair{e.min, e.combMin} : std::pair{e.max, e.combMax};
}

// One table of the actions and displacements along the most stressed pile
// for a group of the record: per section the action of largest magnitude
// of each component with its combination, the displacements and rotations
// of largest magnitude. A pile whose record kept no actions of the group
// is named below the table.
void TabellaAzioniLungoPaliFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v, int gruppo,
                               const std::string& titolo)
{
    const auto g = static_cast<std::size_t>(gruppo - 1);
    const int famiglia = checks::FamigliaDaGruppoLungoPalo(gruppo);
    std::vector<std::string> senza;
    ImpostaCarattereTabelle();
    const bool danno = gruppo >= 6;
    const std::vector<int> larg = danno ? std::vector<int>{1000, 1000, 600, 1200, 1000, 1000, 1000, 1000, 1000, 1000,
                                                           1000, 1000, 1000}
                                        : std::vector<int>{650, 600, 1200, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
                                                           1000, 1000, 1000};
    const int nc = static_cast<int>(larg.size());
    TTabellaRigaRel tb(ColonneRel(larg), StileFnd);
    auto riga = [&](const std::vector<std::string>& celle, bool intest) {
        tb.Svuota();
        for (std::size_t k = 0; k < celle.size() && k < larg.size(); ++k)
            tb[k] = celle[k];
        if (!intest)
            AdattaCelleAColonneFnd(tb, larg);
        tb.Scrivi(intest);
    };
    for (const auto* p : v) {
        // A family the run did not have for this plinth: nothing to list.
        if (famiglia >= 0 && p->Azioni[static_cast<std::size_t>(famiglia)].conteggio == 0 && !p->Lungo[g].tenuto)
            continue;
        if (!p->Lungo[g].tenuto) {
            senza.push_back(IntFnd(p->Numero));
            continue;
        }
        if (!tb.Aperta()) {
            tb.Apri();
            RigaTitoloAzioniFnd(tb, nc, titolo);
            riga({"Plinto/Palo", "Filo", "Tipologia", "Sez.", "N [daN] (C)", "Mxz [daNm] (C)", "Myz [daNm] (C)",
                  "Tx [daN] (C)", "Ty [daN] (C)", "Spost. X [cm]", "Spost. Y [cm]", "Rot. X [rad]", "Rot. Y [rad]"},
                 true);
        }
        bool prima = true;
        for (const auto& sz : p->Lungo[g].sezioni) {
            std::vector<std::string> r = {prima ? IntFnd(p->Numero) : "", prima ? FiloPaloFnd(*p) : "",
                                          prima ? DescrizioneTipologia(*p) : "", SenzaSegnoZeroRel(FormatoRel("%1.0f", sz.z))};
            for (std::size_t q = 0; q < 5; ++q) {
                const auto [val, comb] = GovernanteLungoPaloFnd(sz.v[q]);
                const double d = (q == 1 || q == 2) ? 100.0 : 1.0;   // moments in daN·m
                r.push_back(SenzaSegnoZeroRel(FormatoRel("%1.0f", val / d)) + FormatoRel("(%d)", comb));
            }
            for (std::size_t q = 5; q < 9; ++q)
                r.push_back(FormatoRel("%1.4f", GovernanteLungoPaloFnd(sz.v[q]).first + 0.0));
            riga(r, false);
            prima = false;
        }
    }
    if (tb.Aperta())
        tb.Chiudi();
    ImpostaCarattereTesto();
    if (!senza.empty()) {
        std::string l;
        for (const auto& x : senza)
            l += (l.empty() ? "" : ", ") + x;
        LineaFnd(titolo + ": azioni lungo il palo non riportate nei risultati delle verifiche (verifica eseguita "
                          "con una versione precedente del programma o sezione del palo non progettata) per i "
                          "plinti n° " + l + ".");
    }
    RigaVuota();
}

// " - Azioni sul palo e spostamenti del palo -": the legend, then a table
// per group: A1, A2, damage limit A1 and A2, characteristic, frequent,
// quasi-permanent.
void AzioniLungoPaliFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    std::vector<const TPlintoFnd*> pali;
    for (const auto* p : v)
        if (p->TipologiaPali == 1 || p->TipologiaPali == 2)   // bored and driven piles, micropiles
            pali.push_back(p);
    if (pali.empty())
        return;
    RigaVuota();
    LineaFnd("- Azioni sul palo e spostamenti del palo -", true, 2);
    RigaVuota();
    LegendaFnd({"Plinto/Palo\t: numero del plinto o del palo;", "Tipologia\t: tipologia del plinto;",
                "Sez.\t\t: sezioni alle diverse profondità di calcolo;",
                "N\t\t: Sforzo Normale nella sezione considerata;",
                "Mxz\t\t: Momento Flettente X-Z nella sezione considerata;",
                "Myz\t\t: Momento Flettente Y-Z nella sezione considerata;",
                "Tx\t\t: Taglio X-Z nella sezione considerata;", "Ty\t\t: Taglio Y-Z nella sezione considerata;",
                "C\t\t: combinazione di appartenenza del valore considerato;",
                "Spost. X\t\t: spostamento max lungo X;", "Spost. Y\t\t: spostamento max lungo Y;",
                "Rot. X\t\t: rotazione max lungo X;", "Rot. Y\t\t: rotazione max lungo Y;"});
    RigaVuota();
    LineaFnd("Per ogni sezione si riporta il valore di modulo massimo tra le combinazioni del gruppo, con il "
             "proprio segno.");
    RigaVuota();
    const bool solo2 = static_cast<bool>(checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2);
    TabellaAzioniLungoPaliFnd(c, pali, 1,
                              c.Normativa == vantor::TNormativa::Eurocodici ? "Stato Limite Ultimo - A1" : "Stato Limite Salvaguardia della Vita - A1");
    if ((c.Normativa == vantor::TNormativa::DM2008 && !solo2) || c.Normativa == vantor::TNormativa::Eurocodici)
        TabellaAzioniLungoPaliFnd(c, pali, 5,
                                  c.Normativa == vantor::TNormativa::Eurocodici ? "Stato Limite Ultimo - A2"
                                                   : "Stato Limite Salvaguardia della Vita - A2");
    if (c.SldRichiesto) {
        TabellaAzioniLungoPaliFnd(c, pali, 6, "Stato Limite di Danno - A1");
        if (!solo2)
            TabellaAzioniLungoPaliFnd(c, pali, 7, "Stato Limite di Danno - A2");
    }
    TabellaAzioniLungoPaliFnd(c, pali, 2, "Stato Limite di Esercizio - Combinazione Caratteristica");
    TabellaAzioniLungoPaliFnd(c, pali, 3, "Stato Limite di Esercizio - Combinazione Frequente");
    TabellaAzioniLungoPaliFnd(c, pali, 4, "Stato Limite di Esercizio - Combinazione Quasi Permanente");
}

void StampaTeoriaPortanzaPlinti(bool ElencoColonne) { TeoriaPortanzaDirettiFnd(ElencoColonne); }

void StampaPaliIniettati(const nubrel::TInputMovra& m)
{
    TContestoFnd c(m);
    if (MotivoRecordPlintiFnd(m, &c.Plinti).empty())
        PaliIniettatiFnd(c);
}

void StampaVerificaPali(const nubrel::TInputMovra& m)
{
    auto& e = RiepilogoSicurezzaFondazioni();
    e.Pali = e.PaliOrizz = e.PaliSld = {};
    StampaTitoloParagrafoNumerato(3, " Verifica Pali di Fondazione.");
    ImpostaCarattereTesto();
    TContestoFnd c(m);
    const std::string motivo = MotivoRecordPlintiFnd(m, &c.Plinti);
    if (!motivo.empty()) {
        ParagrafoNonVerificato(198, motivo);
        return;
    }
    LineaFnd("Per ogni plinto su pali e per ogni palo singolo si riportano il progetto e la verifica del palo più "
             "sollecitato: il carico limite verticale e orizzontale, l’instabilità, la pressoflessione e il taglio "
             "della sezione, la resistenza a compressione del calcestruzzo e le tensioni di esercizio.");
    RigaVuota();
    const auto tutti = c.Scegli([](const TPlintoFnd& p) { return p.Fondazione(); });
    if (tutti.empty()) {
        ParagrafoNonVerificato(198, "Verifiche dei pali non eseguite: nessun palo ne riporta i risultati.");
        return;
    }
    std::vector<const TPlintoFnd*> v;   // the injected ones have their own data only
    for (const auto* p : tutti)
        if (!c.Iniettato(*p))
            v.push_back(p);
    StampaTeoriaPali();
    RigaVuota();
    if (PaliIniettatiFnd(c))
        RigaVuota();
    LineaFnd("Progetto e Verifica palo più sollecitato", true);
    RigaVuota();
    CaratteristichePaliFnd(c, tutti);
    if (c.ForzeCinematiche)
        AzioniCinematichePaliFnd(c, v);
    ImpostaCarattereTesto();
    AzioniLungoPaliFnd(c, v);
    LineaFnd(c.Slv ? "- Verifiche Stati Limite Salvaguardia della Vita -" : "- Verifiche Stati Limite Ultimi -",
             true, 2);
    RigaVuota();
    LineaFnd("Verifica a Carico Limite", true);
    RigaVuota();
    StampaVerificaPaliCarichi(c, v);
    InstabilitaPaliFnd(v);
    PressoflessionePaliFnd(c, v, false);
    TaglioPaliFnd(v);
    CompressionePaliFnd(tutti, false);
    const auto& pr = checkdata::PreferenzeVerifiche();
    bool qlimSld = false, compSld = false;
    for (const auto* p : tutti) {
        qlimSld = qlimSld || p->QlimSldEseguita;
        compSld = compSld || p->CompressioneSld.Eseguita;
    }
    const bool capSld = pr.Varie.Esegui_Verifica_capacita_portante_Sld;
    if (capSld || c.SldRichiesto) {
        RigaVuota();
        LineaFnd("- Verifiche Stati Limite di Danno -", true, 2);
        RigaVuota();
    }
    if (c.SldRichiesto) {
        PressoflessionePaliFnd(c, v, true);
        if (compSld)
            CompressionePaliFnd(tutti, true);
    }
    if (capSld || (c.SldRichiesto && qlimSld)) {
        RigaVuota();
        LineaFnd("Verifica a Carico Limite", true);
        RigaVuota();
        if (qlimSld)
            StampaVerificaPaliCarichiVerticali(tutti);
        else
            LineaFnd("Verifica SLD a carico limite dei pali non eseguita: nessun palo ne riporta i risultati.", true);
    }
    EsercizioPaliFnd(c, v);
    ImpostaCarattereTesto();
    RigaVuota(2);
}

} // namespace report
