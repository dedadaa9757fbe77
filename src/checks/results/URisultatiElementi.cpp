// The element result pages of concrete beams and columns (their limit-state
// groups, bending sections, shear and torsion blocks, service checks), the
// row tree every page is built on and the records the pages read. The
// walls' pages, the sections' domains and the other families are parts of
// their own (URisultatiElementi_*).
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Comune.h"
#include "checks/results/URisultatiElementi_Duttilita.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/members/URisultatiElementi_Staffe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <utility>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/existing/UElementiDuttiliFragili.h"
#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UTorsioneColonnaCA.h"
#include "checks/contract/UMessaggiVerifica.h"
#include "checks/members/UTraveAccoppiamento.h"
#include "checks/members/UVerificaColonnaCA.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/sections/UVerificheSLU2.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

namespace {

// Factors at or above this mean "no demand" in the records.
constexpr double RisElemSenzaDomanda = 9999.0;

std::string RisElemFmt(const char* formato, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, formato, v);
    std::string s(b);
    // A value that prints as zero is shown without its sign ("-0").
    if (s.find_first_of("123456789") == std::string::npos) {
        const auto m = s.find('-');
        if (m != std::string::npos)
            s.erase(m, 1);
    }
    const auto i = s.find_first_not_of(' ');
    return i == std::string::npos ? s : s.substr(i);
}

std::string RisElemIntero(long long v) { return std::to_string(v); }

std::string RisElemMessaggio(int codice) { return MessaggioCodiceRisultati(codice); }

// The 140-byte section entries of a bending block.
struct TRisElemVoceSez {
    float N = 0, Mx = 0, My = 0, NRd = 0, MRx = 0, MRy = 0, S = 0, Ascissa = 0, Af = 0;
    int32_t Comb = 0;
};
template <class V>
TRisElemVoceSez RisElemLeggiVoce(const V& blocco, std::size_t off, bool invertita)
{
    TRisElemVoceSez e;
    const float segno = invertita ? -1.0f : 1.0f;
    e.N = segno * blocco.template Get<float>(off + MomRes::N);
    e.Mx = segno * blocco.template Get<float>(off + MomRes::Mx);
    e.My = segno * blocco.template Get<float>(off + MomRes::My);
    e.NRd = blocco.template Get<float>(off + MomRes::NRd);
    e.MRx = blocco.template Get<float>(off + MomRes::MRx);
    e.MRy = blocco.template Get<float>(off + MomRes::MRy);
    e.S = blocco.template Get<float>(off + MomRes::CoeffSic);
    e.Ascissa = blocco.template Get<float>(off + MomRes::Ascissa);
    e.Af = blocco.template Get<float>(off + MomRes::AreaFerri);
    e.Comb = blocco.template Get<int32_t>(off + MomRes::Combinazione);
    return e;
}

float RisElemFloat(const std::array<uint8_t, checkdata::TStaffature::DimBlocco>& z, std::size_t off)
{
    float v;
    std::memcpy(&v, z.data() + off, sizeof v);
    return v;
}

// A safety-factor row "S": passed or failed as the printed factor stands to
// 1, unmarked "Non sollecitato" where the action puts no demand on it.
int RisElemRigaS(TRisultatiElemento& r, int padre, const char* didascalia, double s, const std::string& msg,
                 const char* formato = "%7.2f")
{
    return AggiungiRigaFattore(r, padre, didascalia, s, msg, formato);
}

// A factor row whose "no demand" value is still a check met: a section
// that does not crack under the combination, a slenderness below its
// limit. Shown "-", passed.
int RisElemRigaSSoddisfatta(TRisultatiElemento& r, int padre, const char* didascalia, double s,
                            const std::string& msg, const char* formato = "%7.2f")
{
    const bool ok = EsitoCoefSic(formato, s, ">=", 1.0);
    return r.Aggiungi(padre, didascalia, FormatoValore(formato, s), ok ? 0 : 1, ok ? std::string() : msg);
}

// The bending group `nome` of a block, section by section: `sezioni` in
// the order shown (each entry 140 bytes on from `off`, the middle one left
// out with `senzaMezzeria`), named by `nomi`. `deviata`: a column's
// entries, kept with the opposite sign (tension positive) and shown as the
// checker sees them, in both planes, the resisting moments without sign.
// `proprie(rs, s, e)` adds section s's own rows before its actions;
// `dominio` (a block of the record, 0 to 2; -1 none): the rows open the
// section's domain of that block; the factors' message is `msg`.
template <class PF, class Proprie>
void RisElemGruppoFlessione(TRisultatiElemento& r, int padre, const char* nome, uint8_t codice, const PF& pf,
                            std::size_t off, std::initializer_list<int> sezioni, const char* const (&nomi)[3],
                            bool senzaMezzeria, bool deviata, int dominio, const std::string& msg, Proprie proprie)
{
    const int g = r.Aggiungi(padre, nome, {}, codice ? 1 : 0, RisElemMessaggio(codice));
    for (int s : sezioni) {
        if (s == 1 && senzaMezzeria)
            continue;
        const auto e = RisElemLeggiVoce(pf, off + 140 * static_cast<std::size_t>(s), deviata);
        const int rs = r.Aggiungi(g, nomi[s], {}, EsitoFattoreSicurezza("%7.2f", e.S));
        r.Righe[static_cast<std::size_t>(rs)].Sezione = s + 1;
        proprie(rs, static_cast<std::size_t>(s), e);
        r.Aggiungi(rs, "Nsd [daN]", RisElemFmt("%11.0f", e.N));
        r.Aggiungi(rs, "MsdXZ [daNm]", RisElemFmt("%11.2f", e.Mx / 100.0));
        if (deviata) {
            r.Aggiungi(rs, "MsdXY [daNm]", RisElemFmt("%11.2f", e.My / 100.0));
            r.Aggiungi(rs, "MRdXZ [daNm]", RisElemFmt("%11.2f", std::fabs(e.MRx) / 100.0));
            r.Aggiungi(rs, "MRdXY [daNm]", RisElemFmt("%11.2f", std::fabs(e.MRy) / 100.0));
        } else {
            r.Aggiungi(rs, "MRdXZ [daNm]", RisElemFmt("%11.2f", e.MRx / 100.0));
        }
        if (dominio >= 0) {
            const int d = r.Aggiungi(rs, "Dominio", "Visualizza");
            r.Righe[static_cast<std::size_t>(d)].Dominio = s;
            r.Righe[static_cast<std::size_t>(d)].BloccoDominio = dominio;
        }
        RisElemRigaS(r, rs, "S", e.S, msg);
    }
}

// The group `nome` of an assessment's limit state, found or opened (the
// member's deformation capacity shares it), when its bending (`flessione`)
// or its shear (`taglio`) ran: the bending group `aggiungiFlessione(g)`
// adds, then the shear `aggiungiTaglio(g)` adds where it ran.
template <class Flessione, class Taglio>
void RisElemStatoAssessment(TRisultatiElemento& r, const char* nome, bool flessione, bool taglio,
                            Flessione aggiungiFlessione, Taglio aggiungiTaglio)
{
    if (!flessione && !taglio)
        return;
    int g = r.Cerca(-1, nome);
    if (g < 0)
        g = r.Aggiungi(-1, nome);
    aggiungiFlessione(g);
    if (taglio)
        aggiungiTaglio(g);
    EsitoGruppoDaiFigli(r, g);
}

// The rows a span's bending section shows before its actions.
void RisElemRigheSezioneCampata(TRisultatiElemento& r, int rs, const TRisElemVoceSez& e)
{
    r.Aggiungi(rs, "X [cm]", RisElemFmt("%7.1f", e.Ascissa));
    r.Aggiungi(rs, "Aftot [cm²]", RisElemFmt("%7.2f", e.Af));
}

constexpr const char* NomiSezioniCampataRisElem[3] = {"Estremo iniziale", "Mezzeria", "Estremo finale"};
constexpr const char* NomiSezioniColonnaRisElem[3] = {"Piede", "Mezzeria", "Testa"};

// A group shown open.
int RisElemGruppoEspanso(TRisultatiElemento& r, int padre, const std::string& nome)
{
    const int g = r.Aggiungi(padre, nome);
    r.Righe[static_cast<std::size_t>(g)].Espansa = true;
    return g;
}

// A row that stands for section `sezione` (from 1) of the element.
int RisElemRigaDiSezione(TRisultatiElemento& r, int padre, const std::string& nome, const std::string& valore,
                         int sezione)
{
    const int k = r.Aggiungi(padre, nome, valore);
    r.Righe[static_cast<std::size_t>(k)].Sezione = sezione;
    return k;
}

// The legs of a block's ties (a column's across each direction of its
// shear) and, with `diametro`, their diameter.
void RigheBracciStaffe(TRisultatiElemento& r, int padre, const checkdata::TStaffature& st, bool colonna,
                       bool diametro = true)
{
    if (colonna) {
        r.Aggiungi(padre, "Nbr X", RisElemIntero(st.NumBracci));
        r.Aggiungi(padre, "Nbr Y", RisElemIntero(st.NumBracciY));
    } else {
        r.Aggiungi(padre, "Nbr", RisElemIntero(st.NumBracci));
    }
    if (diametro)
        r.Aggiungi(padre, "Ø Staffe [mm]", RisElemIntero(st.Dia));
}

// Shear blocks (N and N·mm in the record; shown in daN and daN·m).
// Stirrup blocks (by index from 0) a strengthening check covered: the
// plain checks leave them to the strengthened groups.
using TBlocchiRinforzati = std::array<bool, 3>;

bool TuttiCopertiRisElem(const TBlocchiRinforzati& coperti, int n)
{
    for (int b = 0; b < n; ++b)
        if (!coperti[static_cast<std::size_t>(b)])
            return false;
    return n > 0;
}

// Where a shear block keeps the values of one limit state: the factors,
// the acting and resisting shears in each plane, cot θ; whether its rows
// show the ties' diameter.
struct TPostiTaglioRisElem {
    std::size_t Sxy, Sxz, Vsdxy, Vrdxy, Vsdxz, Vrdxz, Cot;
    bool Diametro;
};
constexpr TPostiTaglioRisElem TaglioSluRisElem{36, 40, 12, 28, 8, 24, 178, true};
constexpr TPostiTaglioRisElem TaglioSldRisElem{126, 130, 106, 122, 102, 118, 182, false};

// The group `nome` of a limit state's shear, block by block (the first
// `n`, those in `coperti` left out); a column's in both planes.
void RisElemBlocchiTaglio(TRisultatiElemento& r, int padre, const char* nome, const checkdata::TStaffature& st, int n,
                          uint8_t esito, bool colonna, const std::vector<int>& sezioneBlocco,
                          const TBlocchiRinforzati& coperti, const TPostiTaglioRisElem& o)
{
    const int g = r.Aggiungi(padre, nome, {}, esito ? 1 : 0, RisElemMessaggio(esito));
    // A column's planes as its record says the check ran them: a plane not
    // run shows "-" and counts for nothing (its factor keeps the "no
    // demand" value, which no check worked out). A span is checked in its
    // vertical plane alone (its record leaves the other plane's factor at
    // "no demand"): its rows are that plane's.
    const bool xy = !colonna || st.CalcoloX, xz = colonna && st.CalcoloZ;
    double sMin = RapportoDomandaNulla;
    for (int b = 0; b < n; ++b) {
        if (coperti[static_cast<std::size_t>(b)])
            continue;
        const auto& z = st.Sect[static_cast<std::size_t>(b)];
        const float sxy = RisElemFloat(z, o.Sxy), sxz = RisElemFloat(z, o.Sxz);
        double sb = RapportoDomandaNulla;
        if (xy)
            sb = std::min<double>(sb, sxy);
        if (xz)
            sb = std::min<double>(sb, sxz);
        sMin = std::min(sMin, sb);
        const int rb = r.Aggiungi(g, "Blocco " + std::to_string(b + 1), {}, EsitoFattoreSicurezza("%7.2f", sb));
        if (b < static_cast<int>(sezioneBlocco.size()))
            r.Righe[static_cast<std::size_t>(rb)].Sezione = sezioneBlocco[static_cast<std::size_t>(b)];
        // The stirrups are those laid for the ultimate state.
        r.Aggiungi(rb, "AStaffe [cm²]", RisElemFmt("%5.2f", RisElemFloat(z, 53) / 100.0));
        auto forza = [&](bool c, std::size_t off) { return c ? RisElemFmt("%9.2f", RisElemFloat(z, off) / 10.0) : "-"; };
        r.Aggiungi(rb, "Vsdxy [daN]", forza(xy, o.Vsdxy));
        r.Aggiungi(rb, "Vrdxy [daN]", forza(xy, o.Vrdxy));
        if (colonna) {
            r.Aggiungi(rb, "Vsdxz [daN]", forza(xz, o.Vsdxz));
            r.Aggiungi(rb, "Vrdxz [daN]", forza(xz, o.Vrdxz));
        }
        RigheBracciStaffe(r, rb, st, colonna, o.Diametro);
        r.Aggiungi(rb, "DStaffe [cm]", RisElemIntero(std::lround(st.Passo(b + 1) / 10.0)));
        r.Aggiungi(rb, "Ltr [cm]", RisElemIntero(std::lround(st.LunghezzaTratto(b + 1) / 10.0)));
        const float cot = RisElemFloat(z, o.Cot);
        if (cot > 0)
            r.Aggiungi(rb, "cot θ", RisElemFmt("%5.2f", cot));
        if (xy)
            RisElemRigaS(r, rb, "Sxy", sxy, RisElemMessaggio(esito));
        else
            r.Aggiungi(rb, "Sxy", "-");
        if (xz)
            RisElemRigaS(r, rb, "Sxz", sxz, RisElemMessaggio(esito));
        else if (colonna)
            r.Aggiungi(rb, "Sxz", "-");
    }
    RisElemRigaS(r, g, "Esito", sMin, RisElemMessaggio(esito));
    if (esito)
        r.Righe[static_cast<std::size_t>(g)].Esito = 1;
}

// `coperti`: the blocks a strengthening covers, left out; with
// `nonCons` the member is strengthened and these are the blocks as they
// stand without it ("Taglio non cons."). Nothing when every block is
// covered.
void AggiungiTaglio(TRisultatiElemento& r, int padre, const uint8_t* taglio, uint8_t esito, bool colonna,
                    const std::vector<int>& sezioneBlocco, const TBlocchiRinforzati& coperti = {},
                    bool nonCons = false)
{
    const auto st = checkdata::TStaffature::Leggi(taglio);
    if (st.NumBlocchi <= 0)
        return;
    const int n = std::min(st.NumBlocchi, 3);
    if (TuttiCopertiRisElem(coperti, n))
        return;
    RisElemBlocchiTaglio(r, padre, nonCons ? "Taglio non cons." : "Taglio", st, n, esito, colonna, sezioneBlocco,
                         coperti, TaglioSluRisElem);
}

// The cyclic shear of the seismic combinations alone (Circolare 2019
// C8.7.2.3.5, EN 1998-3 (A.12)), block by block as the check wrote it beside
// the block's ultimate values (its damage-limit twin with `sld`): in each
// plane the acting and the cyclic resisting shear (N kept, daN shown) and
// the factor; a plane the check left without a resistance shows "-" and
// counts for nothing. Nothing when the check did not run.
void AggiungiTaglioC87235(TRisultatiElemento& r, int padre, const uint8_t* taglio, uint8_t esito, bool sld,
                          const std::vector<int>& sezioneBlocco, const TBlocchiRinforzati& coperti = {},
                          bool nonCons = false)
{
    const auto st = checkdata::TStaffature::Leggi(taglio);
    const int n = std::min(st.NumBlocchi, 3);
    // Vsdxz, Vsdxy, Vrdxz, Vrdxy, Sxz, Sxy from here.
    const std::size_t o = sld ? 146 : 78;
    bool eseguito = false;
    for (int b = 0; b < n; ++b) {
        const auto& z = st.Sect[static_cast<std::size_t>(b)];
        if (!coperti[static_cast<std::size_t>(b)])
            eseguito = eseguito || RisElemFloat(z, o + 8) > 0 || RisElemFloat(z, o + 12) > 0;
    }
    if (!eseguito)
        return;
    const int g = r.Aggiungi(padre, nonCons ? "Taglio non cons. C8.7.2.3.5" : "Taglio C8.7.2.3.5", {}, esito ? 1 : 0,
                             RisElemMessaggio(esito));
    double sMin = RapportoDomandaNulla;
    for (int b = 0; b < n; ++b) {
        if (coperti[static_cast<std::size_t>(b)])
            continue;
        const auto& z = st.Sect[static_cast<std::size_t>(b)];
        const bool xy = RisElemFloat(z, o + 12) > 0, xz = RisElemFloat(z, o + 8) > 0;
        const float sxy = RisElemFloat(z, o + 20), sxz = RisElemFloat(z, o + 16);
        double sb = RapportoDomandaNulla;
        if (xy)
            sb = std::min<double>(sb, sxy);
        if (xz)
            sb = std::min<double>(sb, sxz);
        sMin = std::min(sMin, sb);
        const int rb = r.Aggiungi(g, "Blocco " + std::to_string(b + 1), {}, EsitoFattoreSicurezza("%7.2f", sb));
        if (b < static_cast<int>(sezioneBlocco.size()))
            r.Righe[static_cast<std::size_t>(rb)].Sezione = sezioneBlocco[static_cast<std::size_t>(b)];
        auto forza = [&](bool c, std::size_t off) { return c ? RisElemFmt("%9.2f", RisElemFloat(z, off) / 10.0) : "-"; };
        r.Aggiungi(rb, "Vsdxy [daN]", forza(xy, o + 4));
        r.Aggiungi(rb, "Vrdxy [daN]", forza(xy, o + 12));
        r.Aggiungi(rb, "Vsdxz [daN]", forza(xz, o));
        r.Aggiungi(rb, "Vrdxz [daN]", forza(xz, o + 8));
        if (xy)
            RisElemRigaS(r, rb, "Sxy", sxy, RisElemMessaggio(esito));
        else
            r.Aggiungi(rb, "Sxy", "-");
        if (xz)
            RisElemRigaS(r, rb, "Sxz", sxz, RisElemMessaggio(esito));
        else
            r.Aggiungi(rb, "Sxz", "-");
    }
    RisElemRigaS(r, g, "Esito", sMin, RisElemMessaggio(esito));
    if (esito)
        r.Righe[static_cast<std::size_t>(g)].Esito = 1;
}

// The shear of a strengthened end, from its record beside the stirrup
// block it covers: an FRP wrap (CNR-DT 200 R1/2013 §4.3.3: the FRP's share
// VRd,f, the strut-limited resistance and the effective design stress of
// the fibres) or a steel-strap jacket (CAM: the straps' share, the
// concrete's and the resulting resistance with the strut's cot θ), in each
// plane the demand of the block and the factor, failed with the record's
// code; a plane the check did not compute shows "-". The least shown
// factor lowers `sMin`.
std::string MessaggioTaglioRinforzato(bool cam, uint8_t code, bool camicia = false)
{
    std::string t = cam       ? "Verifica a taglio con la cerchiatura (CAM) non superata"
                    : camicia ? "Verifica a taglio con la camicia in acciaio non superata"
                              : "Verifica a taglio con il rinforzo in FRP non superata";
    return code ? t + " (codice " + std::to_string(code) + ")." : t + ".";
}

int RisElemEstremoRinforzato(TRisultatiElemento& r, int padre, const std::string& nome, const uint8_t* rec, bool cam,
                             const std::array<uint8_t, checkdata::TStaffature::DimBlocco>& z,
                             const checkdata::TStaffature& st, bool colonna, bool camicia,
                             const std::optional<TStratiRinforzoTaglio>& strati, double& sMin)
{
    auto f = [rec](std::size_t off) {
        float v;
        std::memcpy(&v, rec + off, 4);
        return v;
    };
    using F = checkdata::TAstaTaglio_Frp;
    using C = checkdata::TAstaTaglio_Cam;
    const uint8_t codeY = rec[cam ? C::codeY : F::codeY], codeZ = rec[cam ? C::codeZ : F::codeZ];
    const float csY = f(cam ? C::CS_Y : F::csY), csZ = f(cam ? C::CS_Z : F::csZ);
    const bool y = st.CalcoloX || csY > 0, zz = st.CalcoloZ || csZ > 0;
    const int g = r.Aggiungi(padre, nome, {}, codeY + codeZ ? 1 : 0);
    auto valore = [&](bool c, double v, const char* fmt) { return c ? RisElemFmt(fmt, v) : std::string("-"); };
    r.Aggiungi(g, "AStaffe [cm²]", RisElemFmt("%5.2f", RisElemFloat(z, 53) / 100.0));
    r.Aggiungi(g, "Vsdxy [daN]", valore(y, RisElemFloat(z, 12) / 10.0, "%9.2f"));
    r.Aggiungi(g, "Vsdxz [daN]", valore(zz, RisElemFloat(z, 8) / 10.0, "%9.2f"));
    if (cam) {
        const std::pair<const char*, std::size_t> vy[] = {{"VrdSw_Y [daN]", C::VrdSw_Y}, {"DVrdn_Y [daN]", C::DVrdn_Y},
                                                          {"Vrdc_Y [daN]", C::Vrdc_Y},   {"VrY [daN]", C::VrY},
                                                          {"cotQ_Y", C::cotQ_Y}};
        const std::pair<const char*, std::size_t> vz[] = {{"VrdSw_Z [daN]", C::VrdSw_Z}, {"DVrdn_Z [daN]", C::DVrdn_Z},
                                                          {"Vrdc_Z [daN]", C::Vrdc_Z},   {"VrZ [daN]", C::VrZ},
                                                          {"cotQ_Z", C::cotQ_Z}};
        for (const auto& [t, o] : vy)
            r.Aggiungi(g, t, valore(y, f(o), "%7.2f"));
        for (const auto& [t, o] : vz)
            r.Aggiungi(g, t, valore(zz, f(o), "%7.2f"));
    } else if (colonna) {
        // A column's wrap or jacket, across each direction; a jacket's
        // battens have no effective fibre stress.
        r.Aggiungi(g, "Vrdfy [daN]", valore(y, f(F::VrdfY), "%9.2f"));
        r.Aggiungi(g, "Vrdfz [daN]", valore(zz, f(F::VrdfZ), "%9.2f"));
        r.Aggiungi(g, "Vrdffy [daN]", valore(y, f(F::VrdffY), "%9.2f"));
        r.Aggiungi(g, "Vrdffz [daN]", valore(zz, f(F::VrdffZ), "%9.2f"));
        if (!camicia) {
            r.Aggiungi(g, "ffedY [MPa]", valore(y, f(F::ffedY), "%7.2f"));
            r.Aggiungi(g, "ffedZ [MPa]", valore(zz, f(F::ffedZ), "%7.2f"));
        }
    } else {
        r.Aggiungi(g, "VrdfY [daN]", valore(y, f(F::VrdfY), "%9.2f"));
        r.Aggiungi(g, "VrdffY [daN]", valore(y, f(F::VrdffY), "%9.2f"));
        r.Aggiungi(g, "VrdfZ [daN]", valore(zz, f(F::VrdfZ), "%9.2f"));
        r.Aggiungi(g, "VrdffZ [daN]", valore(zz, f(F::VrdffZ), "%9.2f"));
        r.Aggiungi(g, "ffedY [MPa]", valore(y, f(F::ffedY), "%7.2f"));
        r.Aggiungi(g, "ffedZ [MPa]", valore(zz, f(F::ffedZ), "%7.2f"));
    }
    RigheBracciStaffe(r, g, st, colonna);
    const double passo = RisElemFloat(z, 0);
    r.Aggiungi(g, "DStaffe [cm]", passo > 0 ? RisElemIntero(std::lround(passo / 10.0)) : std::string("-"));
    // What the zone lays, from the strengthening type; "-" where the type
    // is not known (no longer in the model) or has no such zone.
    r.Aggiungi(g, "Num. strati", strati ? RisElemIntero(strati->Strati) : std::string("-"));
    r.Aggiungi(g, "Spessore strato [mm]", strati ? RisElemFmt("%5.2f", strati->Spessore) : std::string("-"));
    if (!strati || strati->Fasce) {
        r.Aggiungi(g, "Larghezza fascia [cm]", strati ? RisElemFmt("%5.2f", strati->Larghezza) : std::string("-"));
        r.Aggiungi(g, "Num. fasce", strati ? RisElemIntero(strati->NumFasce) : std::string("-"));
    }
    if (strati && strati->QuotaZona >= 0)
        r.Aggiungi(g, "Estensione zona [%]", RisElemFmt("%5.2f", strati->QuotaZona));
    auto riga = [&](const char* t, bool c, float cs, uint8_t code) {
        if (!c) {
            r.Aggiungi(g, t, "-");
            return;
        }
        AggiungiRigaFattoreCodice(r, g, t, cs, code != 0, MessaggioTaglioRinforzato(cam, code, camicia));
        sMin = std::min<double>(sMin, cs);
    };
    riga("Sxy", y, csY, codeY);
    riga("Sxz", zz, csZ, codeZ);
    return g;
}

// The FRP-wrapped ("Taglio FRP"; a column's wrap or steel jacket "Taglio
// Cons.") and steel-strapped ("Taglio CAM", with its cyclic twin "Taglio
// CAM C8.7.2.3.5") shear of an assessed member's ends, as the
// strengthening check wrote them into the shear block: a span's first,
// middle and last stirrup blocks (`estremi` the records' offsets in that
// order, 0 where the member has none), a column's head (its first block)
// and foot (its last). Nothing for an end whose check did not run. The
// blocks shown are marked in `coperti`; `idTipo` the offset of the type's
// number in the block, whose zones say what each end lays.
void RisElemTaglioRinforzato(TRisultatiElemento& r, int padre, const uint8_t* blocco, std::size_t offStaffe,
                             const char* titolo, bool cam, const std::array<std::size_t, 3>& estremi, bool colonna,
                             std::size_t idTipo, const TRinforziRisultati& rinforzi, TBlocchiRinforzati& coperti,
                             bool camicia = false)
{
    const auto st = checkdata::TStaffature::Leggi(blocco + offStaffe);
    const int n = std::min(st.NumBlocchi, 3);
    if (n <= 0)
        return;
    bool una = false;
    for (std::size_t o : estremi)
        una = una || (o != 0 && blocco[o] != 0);
    if (!una)
        return;
    int32_t id;
    std::memcpy(&id, blocco + idTipo, sizeof id);
    const auto tipo = rinforzi.Tipi.find(id);
    const int g = r.Aggiungi(padre, titolo);
    double sMin = RapportoDomandaNulla;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t o = estremi[k];
        if (o == 0 || blocco[o] == 0)
            continue;
        // The first record goes with the first block, the last with the
        // last one, the middle one with the second.
        const int b = k == 0 ? 0 : k == 2 ? n - 1 : std::min(1, n - 1);
        coperti[static_cast<std::size_t>(b)] = true;
        int32_t rif;
        std::memcpy(&rif, blocco + o + checkdata::TAstaTaglio_Frp::EstremoRif, sizeof rif);
        std::optional<TStratiRinforzoTaglio> strati;
        if (tipo != rinforzi.Tipi.end())
            strati = StratiRinforzoTaglio(tipo->second, colonna, cam, camicia, static_cast<int>(k), rif);
        const std::string nome = colonna ? (k == 0 ? "Testa" : "Piede") : "Blocco " + std::to_string(b + 1);
        const int e = RisElemEstremoRinforzato(r, g, nome, blocco + o, cam, st.Sect[static_cast<std::size_t>(b)], st,
                                               colonna, camicia, strati, sMin);
        r.Righe[static_cast<std::size_t>(e)].Sezione = colonna ? (k == 0 ? 3 : 1) : b + 1;
    }
    RisElemRigaS(r, g, "Esito", sMin, MessaggioTaglioRinforzato(cam, 0, camicia));
    EsitoGruppoDaiFigli(r, g);
}

// A span's shear in a limit state's group: the strengthened ends first,
// then the stirrup blocks they leave as they stand without the
// strengthening ("Taglio non cons." on a strengthened span) and, with
// `ciclico`, their cyclic check.
void RisElemTaglioCampataCA(TRisultatiElemento& r, int g, const uint8_t* t, const TRinforziRisultati& rinforzi,
                            bool ciclico)
{
    using T = checkdata::TCampataTaglioSLU;
    TBlocchiRinforzati coperti{};
    RisElemTaglioRinforzato(r, g, t, T::Staffe, "Taglio FRP", false, {T::Frp_Ei, T::Frp_EMez, T::Frp_Ef}, false,
                            T::Frp_Id, rinforzi, coperti);
    RisElemTaglioRinforzato(r, g, t, T::Staffe, "Taglio CAM", true, {T::Cam_Ei, T::Cam_EMez, T::Cam_Ef}, false,
                            T::Cam_Id, rinforzi, coperti);
    TBlocchiRinforzati ciclici{};
    RisElemTaglioRinforzato(r, g, t, T::Staffe, "Taglio CAM C8.7.2.3.5", true,
                            {T::Cam_Ei_Ciclico, T::Cam_EMez_Ciclico, T::Cam_Ef_Ciclico}, false, T::Cam_Id, rinforzi,
                            ciclici);
    int32_t idFrp, idCam;
    std::memcpy(&idFrp, t + T::Frp_Id, 4);
    std::memcpy(&idCam, t + T::Cam_Id, 4);
    const bool nonCons = idFrp >= 1 || idCam >= 1 || coperti[0] || coperti[1] || coperti[2];
    AggiungiTaglio(r, g, t + T::Staffe, t[T::EsitoVerificaTaglio], false, {1, 2, 3}, coperti, nonCons);
    if (ciclico)
        AggiungiTaglioC87235(r, g, t + T::Staffe, t[T::EsitoVerificaTaglio_Sis], false, {1, 2, 3}, coperti, nonCons);
}

// A column's likewise: the wrap or steel jacket ("Taglio Cons.") and the
// straps at its head and foot, then its other blocks.
void RisElemTaglioColonnaCA(TRisultatiElemento& r, int g, const uint8_t* t, const TRinforziRisultati& rinforzi,
                            bool ciclico)
{
    using T = checkdata::TColonnaTaglioSLU;
    TBlocchiRinforzati coperti{};
    const bool camicia = t[T::Frp_Mater] != 0;
    RisElemTaglioRinforzato(r, g, t, T::Staffe, "Taglio Cons.", false, {T::Frp_Testa, 0, T::Frp_Piede}, true,
                            T::Frp_Id, rinforzi, coperti, camicia);
    RisElemTaglioRinforzato(r, g, t, T::Staffe, "Taglio CAM", true, {T::Cam_Testa, 0, T::Cam_Piede}, true, T::Cam_Id,
                            rinforzi, coperti);
    TBlocchiRinforzati ciclici{};
    RisElemTaglioRinforzato(r, g, t, T::Staffe, "Taglio CAM C8.7.2.3.5", true,
                            {T::Cam_Testa_Ciclico, 0, T::Cam_Piede_Ciclico}, true, T::Cam_Id, rinforzi, ciclici);
    int32_t idFrp, idCam;
    std::memcpy(&idFrp, t + T::Frp_Id, 4);
    std::memcpy(&idCam, t + T::Cam_Id, 4);
    const bool nonCons = idFrp >= 1 || idCam >= 1 || coperti[0] || coperti[1] || coperti[2];
    // Shear blocks from the head down: head, middle, foot.
    AggiungiTaglio(r, g, t + T::Staffe, t[T::EsitoVerificaTaglio], true, {3, 2, 1}, coperti, nonCons);
    if (ciclico)
        AggiungiTaglioC87235(r, g, t + T::Staffe, t[T::EsitoVerificaTaglio_Sis], false, {3, 2, 1}, coperti, nonCons);
}

// The strut's shear-torsion interaction of each stirrup block (NTC 2018
// (4.1.40)), as the Italian codes ask it: the factor at `off` of the
// block (the ultimate one, or the damage-limit one).
void AggiungiTaglioTorsione(TRisultatiElemento& r, int padre, const checkdata::TStaffature& st, int n,
                                  std::size_t off, uint8_t esitoTT)
{
    const int gt = r.Aggiungi(padre, "TaglioTorsione", {}, esitoTT ? 1 : 0, RisElemMessaggio(esitoTT));
    for (int b = 0; b < n; ++b) {
        const float si = RisElemFloat(st.Sect[static_cast<std::size_t>(b)], off);
        const int rb = r.Aggiungi(gt, "Blocco " + std::to_string(b + 1), {}, EsitoFattoreSicurezza("%7.2f", si));
        const int rs = AggiungiRigaFattore(r, rb, "S", si, RisElemMessaggio(esitoTT));
        if (r.Righe[static_cast<std::size_t>(rs)].Esito == EsitoRigaSuperata)
            r.Righe[static_cast<std::size_t>(rs)].Messaggio = "Verifica OK";
    }
}

// Shear at the damage limit state, block by block, when the run checked it
// (the blocks keep their SLD ratios beside the ultimate values; a block the
// check did not reach keeps none, and a block with no SLD demand keeps the
// "no demand" ratio): the SLD shears against the resistance of the block's
// stirrups with the strut the check chose, in daN as the ultimate rows.
bool TaglioSldNelBloccoRisElem(const uint8_t* taglio)
{
    const auto st = checkdata::TStaffature::Leggi(taglio);
    for (int b = 0; b < std::min(st.NumBlocchi, 3); ++b)
        if (RisElemFloat(st.Sect[static_cast<std::size_t>(b)], 126) > 0)
            return true;
    return false;
}

void AggiungiTaglioSld(TRisultatiElemento& r, int padre, const uint8_t* taglio, uint8_t esito, bool colonna,
                      const std::vector<int>& sezioneBlocco)
{
    const auto st = checkdata::TStaffature::Leggi(taglio);
    if (st.NumBlocchi <= 0 || !TaglioSldNelBloccoRisElem(taglio))
        return;
    RisElemBlocchiTaglio(r, padre, "Taglio", st, std::min(st.NumBlocchi, 3), esito, colonna, sezioneBlocco, {},
                         TaglioSldRisElem);
}

// The group "Torsione" of a limit state, block by block: the block's
// factor at `offS`, its acting and resisting torque after it (N·mm kept,
// daN·m shown; "-" where none), the rows `prima` gives a block put before
// them.
template <class Prima>
void RisElemBlocchiTorsione(TRisultatiElemento& r, int padre, const checkdata::TStaffature& st, int n, uint8_t esito,
                            std::size_t offS, std::size_t offMts, std::size_t offMtr, Prima prima)
{
    const int g = r.Aggiungi(padre, "Torsione", {}, esito ? 1 : 0, RisElemMessaggio(esito));
    double sMin = RapportoDomandaNulla;
    for (int b = 0; b < n; ++b) {
        const auto& z = st.Sect[static_cast<std::size_t>(b)];
        const float s = RisElemFloat(z, offS), mts = RisElemFloat(z, offMts), mtr = RisElemFloat(z, offMtr);
        sMin = std::min<double>(sMin, s);
        const int rb = r.Aggiungi(g, "Blocco " + std::to_string(b + 1), {}, EsitoFattoreSicurezza("%5.2f", s));
        prima(rb, z);
        r.Aggiungi(rb, "Mts [daNm]", mts > 0 ? RisElemFmt("%9.2f", mts / 1.0e4) : "-");
        r.Aggiungi(rb, "Mtr [daNm]", mtr > 0 ? RisElemFmt("%9.2f", mtr / 1.0e4) : "-");
        RisElemRigaS(r, rb, "S", s, RisElemMessaggio(esito), "%5.2f");
    }
    RisElemRigaS(r, g, "S", sMin, RisElemMessaggio(esito), "%5.2f");
}

// Torsion at the damage limit state, block by block, when a block keeps an
// SLD torque: its acting and resisting torque (N·mm kept, daN·m shown), the
// hoop leg it asks and its factor.
void AggiungiTorsioneSld(TRisultatiElemento& r, int padre, const uint8_t* taglio, uint8_t esito, uint8_t esitoTT,
                        bool interazione)
{
    const auto st = checkdata::TStaffature::Leggi(taglio);
    const int n = std::min(st.NumBlocchi, 3);
    bool torsione = false;
    for (int b = 0; b < n; ++b)
        torsione = torsione || RisElemFloat(st.Sect[static_cast<std::size_t>(b)], 110) > 0;
    if (!torsione)
        return;
    RisElemBlocchiTorsione(r, padre, st, n, esito, 134, 110, 114, [&](int rb, const auto& z) {
        r.Aggiungi(rb, "AStaffe [cm²]", RisElemFmt("%5.2f", RisElemFloat(z, 142) / 100.0));
    });
    // The strut's shear-torsion interaction (NTC 2018 (4.1.40)), as the
    // Italian codes ask it.
    if (!interazione)
        return;
    AggiungiTaglioTorsione(r, padre, st, n, checks::TBloccoStaffe::CoefSicTagTorsSld, esitoTT);
}

// The SLD shear and torsion under the element's top-level "Sld" group
// (made when the bending did not make it).
void RisElemTaglioSldNelGruppo(TRisultatiElemento& r, const uint8_t* taglio, uint8_t esito, uint8_t esitoTorsione,
                               uint8_t esitoTT, bool interazione, bool colonna, const std::vector<int>& sezioneBlocco)
{
    if (!TaglioSldNelBloccoRisElem(taglio))
        return;
    int g = r.Cerca(-1, "Sld");
    if (g < 0)
        g = r.Aggiungi(-1, "Sld");
    AggiungiTaglioSld(r, g, taglio, esito, colonna, sezioneBlocco);
    AggiungiTorsioneSld(r, g, taglio, esitoTorsione, esitoTT, interazione);
    EsitoGruppoDaiFigli(r, g);
}

// The damage-limit cyclic shear under the element's "Sld" group (made when
// nothing else made it), when the check ran it.
void AggiungiTaglioC87235Sld(TRisultatiElemento& r, const uint8_t* taglio, uint8_t esito,
                             const std::vector<int>& sezioneBlocco)
{
    TRisultatiElemento t;
    AggiungiTaglioC87235(t, -1, taglio, esito, true, sezioneBlocco);
    if (t.Righe.empty())
        return;
    int g = r.Cerca(-1, "Sld");
    if (g < 0)
        g = r.Aggiungi(-1, "Sld");
    AggiungiTaglioC87235(r, g, taglio, esito, true, sezioneBlocco);
    EsitoGruppoDaiFigli(r, g);
}

// The shear-torsion interaction of the strut is shown where the Italian
// codes ask it.
bool InterazioneTaglioTorsioneRisElem(vantor::TNormativa normativa)
{
    return normativa == vantor::TNormativa::DM2008 || normativa == vantor::TNormativa::DM2018;
}

// Whether any of the first `n` stirrup blocks holds an acting torque.
bool BlocchiConTorsioneRisElem(const checkdata::TStaffature& st, int n)
{
    for (int b = 0; b < n; ++b)
        if (RisElemFloat(st.Sect[static_cast<std::size_t>(b)], 65) > 0)
            return true;
    return false;
}

void AggiungiTorsione(TRisultatiElemento& r, int padre, const uint8_t* taglio, uint8_t esito)
{
    const auto st = checkdata::TStaffature::Leggi(taglio);
    const int n = std::min(st.NumBlocchi, 3);
    if (!BlocchiConTorsioneRisElem(st, n))
        return;
    RisElemBlocchiTorsione(r, padre, st, n, esito, 61, 65, 69, [](int, const auto&) {});
}

// A column's torsion and shear-torsion, block by block (N·mm and mm² in the
// record; daN·m and cm² shown), when its blocks hold a torque.
void RisElemTorsioneColonna(TRisultatiElemento& r, int padre, const checkdata::TColonna& c, vantor::TNormativa normativa)
{
    using T = checkdata::TColonnaTaglioSLU;
    using P = checkdata::TColonnaPreFleSLU;
    const auto tg = c.Mat_CA.Taglio(0);
    const auto pf = c.Mat_CA.PreFle(0);
    const auto st = checkdata::TStaffature::Leggi(tg.data() + T::Staffe);
    const int n = std::min(st.NumBlocchi, 3);
    if (!BlocchiConTorsioneRisElem(st, n))
        return;
    const uint8_t esito = tg.B(T::EsitoVerificaTorsione);
    const float necessaria = pf.Get<float>(P::EsitoVerificaSlu + 48), disposta = pf.Get<float>(P::EsitoVerificaSlu + 52);
    RisElemBlocchiTorsione(r, padre, st, n, esito, 61, 65, 69, [&](int rb, const auto& z) {
        r.Aggiungi(rb, "AStaffe [cm²]", RisElemFmt("%5.2f", RisElemFloat(z, 57) / 100.0));
        r.Aggiungi(rb, "ALong Necessaria [cm²]", RisElemFmt("%5.2f", necessaria));
        r.Aggiungi(rb, "ALong Disposta [cm²]", RisElemFmt("%5.2f", disposta));
    });
    // The strut's shear-torsion interaction (NTC 2018 (4.1.40)), as the
    // Italian codes ask it.
    if (normativa != vantor::TNormativa::DM2008 && normativa != vantor::TNormativa::DM2018)
        return;
    AggiungiTaglioTorsione(r, padre, st, n, checks::TBloccoStaffe::CoefSicTagTors, tg.B(T::EsitoVerificaTagTors));
}

// Record `indice` of the family `f`, its records checked first (of another
// model or calculation, or not whole, they raise the family's message).
template <class R>
std::unique_ptr<R> RisElemLeggiRecord(checkdata::TFileRisultati& file, const std::filesystem::path& base,
                                      int64_t indice, checkdata::TFamigliaRecord f, const nubrel::TInputMovra* modello,
                                      const char* famiglia)
{
    ControllaFamigliaRisultati(base, f, modello);
    namespace fs = std::filesystem;
    if (file.Aperto())
        throw vantor::EMovra(std::string("Archivio delle ") + famiglia +
                             " in uso da una verifica in corso: riprovare al termine.");
    // The project's own base name is the usual case: left untouched then.
    const fs::path vecchia = checkdata::NomeFileTmp();
    const bool altra = vecchia != base;
    struct TRipristino {
        fs::path p;
        bool attivo;
        ~TRipristino()
        {
            if (attivo)
                checkdata::ImpostaNomeFileTmp(p);
        }
    } ripristino{vecchia, altra};
    if (altra)
        checkdata::ImpostaNomeFileTmp(base);
    const fs::path nome = checkdata::NomeFileLavoro(file.Suffisso());
    std::error_code ec;
    if (!fs::is_regular_file(nome, ec))
        throw vantor::EMovra(std::string("Risultati delle verifiche delle ") + famiglia +
                             " non trovati: eseguire le verifiche.");
    auto r = std::make_unique<R>();
    try {
        checkdata::TAperturaAutomatica a(file);
        if (indice < 0 || indice >= file.Conteggio() || file.PosizioneLettura(indice) == 0)
            throw vantor::EMovra("Elemento " + std::to_string(indice + 1) + " assente dai risultati delle " +
                                 famiglia + ": eseguire di nuovo le verifiche.");
        r->FileRead(indice);
    } catch (const vantor::EMovra& e) {
        if (std::string(e.what()).rfind("Elemento ", 0) == 0)
            throw;
        throw vantor::EMovra("Risultato dell'elemento " + std::to_string(indice + 1) + " delle " + famiglia +
                             " danneggiato o scritto da una versione precedente: eseguire di nuovo le verifiche. (" +
                             e.what() + ")");
    } catch (const std::exception& e) {
        throw vantor::EMovra("Risultato dell'elemento " + std::to_string(indice + 1) + " delle " + famiglia +
                             " illeggibile: eseguire di nuovo le verifiche. (" + e.what() + ")");
    }
    return r;
}

// The outcome codes of a bending block beyond the bending itself (bars
// outside the code's limits, least steel, ...): one failed row each, so
// that an element failed for them says why.
template <class P>
void RisElemSegnalazioni(TRisultatiElemento& r, int padre, const P& pf, std::initializer_list<int> posti)
{
    int g = -1;
    for (int k : posti) {
        const uint8_t codice = pf.CodiceSlu(k);
        if (codice == 0)
            continue;
        if (g < 0)
            g = r.Aggiungi(padre, "Prescrizioni di normativa", {}, 1);
        r.Aggiungi(g, RisElemMessaggio(codice), "Non verificata", 1, RisElemMessaggio(codice));
    }
}

// True when a top-level group of the rows is failed.
bool RisElemGruppoFallito(const TRisultatiElemento& r)
{
    for (const auto& g : r.Righe)
        if (g.Padre == -1 && g.Esito == EsitoRigaFallita)
            return true;
    return false;
}

// The element's outcome as the run recorded it holds over the rows: a
// member failed for a reason no row shows must not look passed (its
// ultimate group `slu` says so, `testo` its value).
void RisElemEsitoRegistrato(TRisultatiElemento& r, int slu, uint8_t esito, const char* testo)
{
    if (esito == checkdata::EV_KO && !RisElemGruppoFallito(r)) {
        r.Righe[static_cast<std::size_t>(slu)].Esito = 1;
        r.Aggiungi(slu, "Esito", testo, 1, "L'elemento non ha superato la verifica.");
    }
}

// An element's results titled `titolo`, its check sections named `sezioni`
// (entry order), and their open "Dati" group, whose number `dati` takes.
TRisultatiElemento RisElemNuovo(const char* titolo, std::vector<std::string> sezioni, int& dati)
{
    TRisultatiElemento r;
    r.Titolo = titolo;
    r.Sezioni = std::move(sezioni);
    dati = RisElemGruppoEspanso(r, -1, "Dati");
    return r;
}

} // namespace

std::unique_ptr<checkdata::TCampata> LeggiCampataRisultati(const std::filesystem::path& base, int64_t indice,
    const nubrel::TInputMovra* modello)
{
    return RisElemLeggiRecord<checkdata::TCampata>(checkdata::FileCampate(), base, indice,
                                                   checkdata::TFamigliaRecord::Travi, modello, "travi");
}

std::unique_ptr<checkdata::TColonna> LeggiColonnaRisultati(const std::filesystem::path& base, int64_t indice,
    const nubrel::TInputMovra* modello)
{
    return RisElemLeggiRecord<checkdata::TColonna>(checkdata::FileColonne(), base, indice,
                                                   checkdata::TFamigliaRecord::Pilastri, modello, "colonne");
}

std::unique_ptr<checkdata::TParete> LeggiPareteRisultati(const std::filesystem::path& base, int64_t indice,
    const nubrel::TInputMovra* modello)
{
    return RisElemLeggiRecord<checkdata::TParete>(checkdata::FilePareti(), base, indice,
                                                  checkdata::TFamigliaRecord::Pareti, modello, "pareti");
}

std::unique_ptr<checkdata::TNodoStru> LeggiNodoStruRisultati(const std::filesystem::path& base, int64_t indice,
    const nubrel::TInputMovra* modello)
{
    auto n = RisElemLeggiRecord<checkdata::TNodoStru>(checkdata::FileNodiStru(), base, indice,
                                                      checkdata::TFamigliaRecord::NodiStru, modello, "nodi strutturali");
    if (n->EsitoVerifica > checkdata::EV_KO)
        throw vantor::EMovra("Risultato dell'elemento " + std::to_string(indice + 1) +
                             " dei nodi strutturali danneggiato o scritto da una versione precedente: eseguire di nuovo le verifiche.");
    return n;
}

// ---------------------------------------------------------------------------

bool RigaCoeffSicurezza(const TRigaRisultato& riga)
{
    const std::string& d = riga.Didascalia;
    return d == "S" || d.rfind("S ", 0) == 0 || d == "Sxy" || d == "Sxz";
}

int CoeffMinimoFigli(const TRisultatiElemento& r, int riga)
{
    int migliore = -1;
    double minimo = 0;
    for (int f : r.Figli(riga)) {
        const auto& c = r.Righe[static_cast<std::size_t>(f)];
        int candidato = -1;
        if (RigaCoeffSicurezza(c))
            candidato = f;
        else if (!r.Figli(f).empty())
            candidato = CoeffMinimoFigli(r, f);
        if (candidato < 0)
            continue;
        const std::string& v = r.Righe[static_cast<std::size_t>(candidato)].Valore;
        char* fine = nullptr;
        const double x = std::strtod(v.c_str(), &fine);
        if (fine == v.c_str() || !std::isfinite(x))
            continue;
        if (migliore < 0 || x < minimo)
            migliore = candidato, minimo = x;
    }
    return migliore;
}

int TRisultatiElemento::Aggiungi(int padre, std::string didascalia, std::string valore, int8_t esito,
                                 std::string messaggio)
{
    TRigaRisultato riga;
    riga.Padre = padre;
    riga.Didascalia = std::move(didascalia);
    riga.Valore = std::move(valore);
    riga.Esito = esito;
    riga.Messaggio = std::move(messaggio);
    Righe.push_back(std::move(riga));
    return static_cast<int>(Righe.size()) - 1;
}

std::vector<int> TRisultatiElemento::Figli(int riga) const
{
    std::vector<int> f;
    for (std::size_t i = 0; i < Righe.size(); ++i)
        if (Righe[i].Padre == riga)
            f.push_back(static_cast<int>(i));
    return f;
}

int TRisultatiElemento::Cerca(int padre, const std::string& didascalia) const
{
    for (std::size_t i = 0; i < Righe.size(); ++i)
        if (Righe[i].Padre == padre && Righe[i].Didascalia == didascalia)
            return static_cast<int>(i);
    return -1;
}

int TRisultatiElemento::Percorso(const std::string& percorso) const
{
    int riga = -1;
    std::size_t da = 0;
    while (da <= percorso.size()) {
        const auto a = percorso.find('/', da);
        const std::string parte = percorso.substr(da, a == std::string::npos ? std::string::npos : a - da);
        riga = Cerca(riga, parte);
        if (riga < 0 || a == std::string::npos)
            return riga;
        da = a + 1;
    }
    return riga;
}

int TRisultatiElemento::SezioneRiga(int riga) const
{
    while (riga >= 0 && riga < static_cast<int>(Righe.size())) {
        if (Righe[static_cast<std::size_t>(riga)].Sezione > 0)
            return Righe[static_cast<std::size_t>(riga)].Sezione;
        riga = Righe[static_cast<std::size_t>(riga)].Padre;
    }
    return 0;
}

bool EsitoCoefSic(const char* formato, double coef, const char* op, double limite)
{
    char b[64];
    std::snprintf(b, sizeof b, formato, coef);
    const double v = std::strtod(b, nullptr);
    const std::string o(op);
    if (o == ">=")
        return v >= limite;
    if (o == ">")
        return v > limite;
    if (o == "<")
        return v < limite;
    return v <= limite;
}

std::string FormatoNumeroRisultato(const char* formato, double v) { return RisElemFmt(formato, v); }

std::string FormatoValore(const char* formato, double v)
{
    if (!std::isfinite(v) || v >= RisElemSenzaDomanda)
        return "-";
    return RisElemFmt(formato, v);
}

// An infinite factor is a resistance over a nought demand: no demand too
// (a factor that is not a number is none of them, and fails).
bool FattoreSenzaDomanda(double s) { return s >= RisElemSenzaDomanda; }

int8_t EsitoFattoreSicurezza(const char* formato, double s)
{
    if (FattoreSenzaDomanda(s))
        return EsitoRigaSemplice;
    return EsitoCoefSic(formato, s, ">=", 1.0) ? EsitoRigaSuperata : EsitoRigaFallita;
}

const char* const TestoNonSollecitato =
    "L'azione non sollecita questa verifica (sollecitazione nulla o trascurabile): nessun coefficiente da "
    "confrontare.";

int AggiungiRigaFattore(TRisultatiElemento& r, int padre, const std::string& didascalia, double s,
                        const std::string& msg, const char* formato)
{
    if (FattoreSenzaDomanda(s))
        return r.Aggiungi(padre, didascalia, "Non sollecitato", EsitoRigaSemplice, TestoNonSollecitato);
    const bool ok = EsitoCoefSic(formato, s, ">=", 1.0);
    return r.Aggiungi(padre, didascalia, FormatoValore(formato, s), ok ? 0 : 1, ok ? std::string() : msg);
}

int8_t EsitoFattoreCodice(const char* formato, double s, bool fallita)
{
    return fallita ? EsitoRigaFallita : EsitoFattoreSicurezza(formato, s);
}

int AggiungiRigaFattoreCodice(TRisultatiElemento& r, int padre, const std::string& didascalia, double s,
                              bool fallita, const std::string& msg, const char* formato)
{
    if (!fallita)
        return AggiungiRigaFattore(r, padre, didascalia, s, msg, formato);
    return r.Aggiungi(padre, didascalia, FormatoValore(formato, s), EsitoRigaFallita, msg);
}

// ---------------------------------------------------------------------------

namespace {

float RisElemSleF(const uint8_t* p, std::size_t off)
{
    float v;
    std::memcpy(&v, p + off, sizeof v);
    return v;
}

// The greatest deflection ratio the preferences allow, as the span's service
// check reads it: given as l/f above 1, 1/250 when not set (EN 1992-1-1
// 7.4.1(4)).
double RisElemFrecciaLimite(float preferenza)
{
    double lim = preferenza;
    if (lim > 1.0)
        lim = 1.0 / lim;
    return lim > 0 ? lim : 1.0 / 250.0;
}

// The service rows of a concrete span, for the combinations whose checks
// the run made (the blocks' own run flags): deflection, stresses and crack
// widths at the start, middle and end sections. Moments kept in daN·cm are
// shown in daN·m. `comb`: the combinations' captions.
using TNomiCombSle = const char* const[3];

void AggiungiDeformabilita(TRisultatiElemento& r, int padre, const checkdata::TCampata& c, TNomiCombSle& comb)
{
    using R = checkdata::TCampataSLErfq;
    const auto sle = c.Mat_CA.SleB();
    const auto& pref = checkdata::PreferenzeVerifiche().Sle.TraveCA;
    const checkdata::TPreferenzeVerificheSleTraveCond* pc[3] = {&pref.Rara, &pref.Freq, &pref.Perm};
    const int gd = r.Aggiungi(padre, "Deformabilità");
    for (int k = 0; k < 3; ++k) {
        const auto b = sle.Comb(k);
        if (!b.Bool(R::Defo_Eseguita))
            continue;
        const uint8_t cod = b.B(R::Defo);
        // The combination's pass is its factor's: none where the span did
        // not deflect (the factor kept at its no-demand value).
        const int rc = r.Aggiungi(gd, comb[k], {}, EsitoCodiceGruppo(cod != 0), RisElemMessaggio(cod));
        r.Aggiungi(rc, "Lc [cm]", RisElemFmt("%5.0f", c.Luce));
        const double fl = std::max(std::fabs(b.Get<float>(R::Defo + 1)), std::fabs(b.Get<float>(R::Defo + 5)));
        r.Aggiungi(rc, "f/l", RisElemFmt("%9.5f", fl));
        // The limit the check took is its factor times the ratio found;
        // without a deflection, the preferences' limit.
        const float cs = b.Get<float>(R::Defo + 9);
        const double flim = fl > 1e-12 && cs < RisElemSenzaDomanda ? cs * fl
                                                                    : RisElemFrecciaLimite(pc[k]->FrecciaMax);
        r.Aggiungi(rc, "flim", RisElemFmt("%9.5f", flim));
        RisElemRigaS(r, rc, "S", cs, RisElemMessaggio(cod ? cod : 13 + k), "%6.2f");
    }
}

void AggiungiTensioniSle(TRisultatiElemento& r, int padre, const checkdata::TCampata& c, vantor::TNormativa normativa,
                         TNomiCombSle& comb)
{
    using R = checkdata::TCampataSLErfq;
    using P = checkdata::TCampataPreFleSLU;
    const auto sle = c.Mat_CA.SleB();
    const auto pf = c.Mat_CA.PreFle(0);
    const char* const sez[3] = {"Inizio", "Mezzeria", "Fine"};
    const int gt = r.Aggiungi(padre, checkdata::DescrizioneStatoTensionale(normativa));
    for (int k = 0; k < 3; ++k) {
        const auto b = sle.Comb(k);
        if (!b.Bool(R::Tens_Eseguita))
            continue;
        const uint8_t cod = pf.B(P::EsitoVerificaSlu + 5 + static_cast<std::size_t>(k));
        const int rc = r.Aggiungi(gt, comb[k], {}, EsitoCodiceGruppo(cod != 0), RisElemMessaggio(cod));
        for (int j = 0; j < 3; ++j) {
            const uint8_t* e = b.data() + R::Tensioni + 40 * static_cast<std::size_t>(j);
            const float cs = RisElemSleF(e, 28);
            const int rs = r.Aggiungi(rc, sez[j], {}, EsitoFattoreSicurezza("%7.2f", cs));
            r.Righe[static_cast<std::size_t>(rs)].Sezione = j + 1;
            r.Aggiungi(rs, "Nsd [daN]", RisElemFmt("%9.0f", RisElemSleF(e, 0)));
            r.Aggiungi(rs, "Msdxz [daNm]", RisElemFmt("%9.2f", RisElemSleF(e, 4) / 100.0));
            r.Aggiungi(rs, "σ C [daN/cm²]", RisElemFmt("%8.2f", RisElemSleF(e, 24)));
            r.Aggiungi(rs, "σ S [daN/cm²]", RisElemFmt("%8.2f", RisElemSleF(e, 20)));
            r.Aggiungi(rs, "σ Clim [daN/cm²]", RisElemFmt("%8.2f", RisElemSleF(e, 16)));
            r.Aggiungi(rs, "σ Slim [daN/cm²]", RisElemFmt("%8.2f", RisElemSleF(e, 12)));
            RisElemRigaS(r, rs, "S", cs, RisElemMessaggio(cod ? cod : 32 + k));
        }
    }
}

void AggiungiFessurazioneSle(TRisultatiElemento& r, int padre, const checkdata::TCampata& c, TNomiCombSle& comb)
{
    using R = checkdata::TCampataSLErfq;
    using P = checkdata::TCampataPreFleSLU;
    const auto sle = c.Mat_CA.SleB();
    const auto pf = c.Mat_CA.PreFle(0);
    const char* const sez[3] = {"Inizio", "Mezzeria", "Fine"};
    const int gf = r.Aggiungi(padre, "Fessurazione");
    for (int k = 0; k < 3; ++k) {
        const auto b = sle.Comb(k);
        if (!b.Bool(R::Fess_Eseguita))
            continue;
        const uint8_t cod = pf.B(P::EsitoVerificaSlu + 8 + static_cast<std::size_t>(k));
        const int rc = r.Aggiungi(gf, comb[k], {}, EsitoCodiceGruppo(cod != 0), RisElemMessaggio(cod));
        for (int j = 0; j < 3; ++j) {
            const uint8_t* e = b.data() + R::Fessurazione + 28 * static_cast<std::size_t>(j);
            const float cs = RisElemSleF(e, 20);
            const int rs = r.Aggiungi(rc, sez[j], {}, EsitoCoefSic("%6.2f", cs, ">=", 1.0) ? 0 : 1);
            r.Righe[static_cast<std::size_t>(rs)].Sezione = j + 1;
            r.Aggiungi(rs, "Mxz [daNm]", RisElemFmt("%9.2f", RisElemSleF(e, 4) / 100.0));
            r.Aggiungi(rs, "Wk max [mm]", RisElemFmt("%6.2f", RisElemSleF(e, 12)));
            r.Aggiungi(rs, "Wk [mm]", RisElemFmt("%6.2f", RisElemSleF(e, 16)));
            RisElemRigaSSoddisfatta(r, rs, "S", cs, RisElemMessaggio(cod ? cod : 35 + k), "%6.2f");
        }
    }
}

// The settlements of a foundation beam's span under the service
// combinations the run checked: the most and least settled points
// (immediate, consolidation and total settlement, negative downwards, as
// the run keeps them), their difference against the limit the distance
// between them allows, and its factor. The settlement-combination caption
// of the rare combination is "Carat." under the Eurocodes.
void AggiungiCedimentiFondazione(TRisultatiElemento& r, int padre, const checkdata::TCampata& c,
                                 vantor::TNormativa normativa)
{
    using R = checkdata::TCampataSLErfq;
    const auto sle = c.Mat_CA.SleB();
    const char* const comb[3] = {normativa == vantor::TNormativa::Eurocodici ? "Carat." : "Rara", "Frequente",
                                 "Quasi permanente"};
    const int g = r.Aggiungi(padre, "Cedimenti fondazione");
    for (int k = 0; k < 3; ++k) {
        const auto b = sle.Comb(k);
        checkdata::TCedimentoSL ced;
        std::memcpy(&ced, b.data() + R::Cedimenti, sizeof ced);
        RigheCedimentoServizio(r, g, ced, comb[k]);
    }
    EsitoGruppoDaiFigli(r, g);
}

// The span's group "Sle" when some service check ran; -1 otherwise.
int RisElemSleCampata(TRisultatiElemento& r, const checkdata::TCampata& c, vantor::TNormativa normativa)
{
    using R = checkdata::TCampataSLErfq;
    const auto sle = c.Mat_CA.SleB();
    bool defo = false, tens = false, fess = false;
    for (int k = 0; k < 3; ++k) {
        const auto b = sle.Comb(k);
        defo = defo || b.Bool(R::Defo_Eseguita);
        tens = tens || b.Bool(R::Tens_Eseguita);
        fess = fess || b.Bool(R::Fess_Eseguita);
    }
    defo = defo && c.Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerDeform);
    bool ced = false;
    for (int k = 0; k < 3; ++k)
        ced = ced || sle.Comb(k).Bool(R::CedEseguito);
    if (c.ePremoTbs() || !(defo || tens || fess || ced))
        return -1;
    const char* const comb[3] = {normativa == vantor::TNormativa::Eurocodici ? "Caratteristica" : "Rara", "Frequente", "Quasi permanente"};
    const int g = r.Aggiungi(-1, "Sle");
    if (defo)
        AggiungiDeformabilita(r, g, c, comb);
    if (tens)
        AggiungiTensioniSle(r, g, c, normativa, comb);
    if (fess)
        AggiungiFessurazioneSle(r, g, c, comb);
    if (ced)
        AggiungiCedimentiFondazione(r, g, c, normativa);
    EsitoGruppoDaiFigli(r, g);
    return g;
}

} // namespace

namespace {

// Bending at the damage limit state, when the run checked it: the start,
// middle and end entries of the governing damage combinations.
template <class PF>
void AggiungiFlessioneCompostaSld(TRisultatiElemento& r, const PF& pf)
{
    using P = checkdata::TCampataPreFleSLU;
    if (pf.Bool(P::Eseguita) && pf.CodiceSlu(65) != 0) {
        const uint8_t codice = pf.CodiceSlu(64);
        const int sld = r.Aggiungi(-1, "Sld");
        RisElemGruppoFlessione(r, sld, "Flessione Composta", codice, pf, P::ValResSezTrave_SLD, {0, 1, 2},
                               NomiSezioniCampataRisElem, false, false, -1, RisElemMessaggio(codice ? codice : 51),
                               [&](int rs, std::size_t, const TRisElemVoceSez& e) { RisElemRigheSezioneCampata(r, rs, e); });
        EsitoGruppoDaiFigli(r, sld);
    }
}

} // namespace

namespace {

// The axial crushing of a foundation beam's concrete under the soil's
// pressure (the A1 and A2 cases that ran): abscissa, pressure, resistance
// and factor, the message the check left.
void AggiungiSchiacciamento(TRisultatiElemento& r, int padre, const checkdata::TCampata& c)
{
    using S = checkdata::TCampataRisSchiaccAx;
    const auto b = c.Mat_CA.RisSchiaccB();
    if (!b.Eseguita())
        return;
    const int g = r.Aggiungi(padre, "Schiacciamento");
    for (int k = 0; k < 2; ++k) {
        const std::size_t o = static_cast<std::size_t>(k) * S::DimEntry;
        if (!b.Bool(o + S::OffEseguita))
            continue;
        const uint8_t n = std::min<uint8_t>(b.B(o + 18), 50);
        std::string msg(reinterpret_cast<const char*>(b.data() + o + 19), n);
        while (!msg.empty() && msg.back() == ' ')
            msg.pop_back();
        const bool esito = b.Bool(o + S::OffEsito);
        const int rk = r.Aggiungi(g, k == 0 ? "A1" : "A2", {}, EsitoCodiceGruppo(!esito), esito ? std::string() : msg);
        r.Aggiungi(rk, "Xv [cm]", RisElemFmt("%9.2f", b.Get<float>(o + 1)));
        r.Aggiungi(rk, "Ed [daN/cm²]", RisElemFmt("%9.2f", b.Get<float>(o + 9)));
        r.Aggiungi(rk, "Rd [daN/cm²]", RisElemFmt("%9.2f", b.Get<float>(o + 5)));
        const float cs = b.Get<float>(o + 13);
        AggiungiRigaFattoreCodice(r, rk, "S", cs, !esito, msg, "%6.2f");
    }
    EsitoGruppoDaiFigli(r, g);
}

// The bearing capacity of a foundation beam's soil at limit state `ls`
// (cases A1 and A2, long and short term, as the run checked them).
void AggiungiPortanzaFondazione(TRisultatiElemento& r, int padre, const checkdata::TCampata& c, int ls, vantor::TNormativa normativa)
{
    using A = checkdata::TCampataPortFondAx;
    // Entries A1 long term, A2 long term, A1 short term, A2 short term.
    static constexpr int voci[2][2] = {{0, 2}, {1, 3}};
    RighePortanzaRisultati(r, padre, c.Mat_CA.PortFond(ls).data(), A::DimEntry, voci,
                           normativa == vantor::TNormativa::Norm2,
                           {{"Lp [cm]", 5},
                            {"Prof. [cm]", 9},
                            {"Xv [cm]", 1},
                            {"qlim [daN/cm²]", 17},
                            {"qlimd [daN/cm²]", 21},
                            {"σt [daN/cm²]", 13}},
                           25);
}

// The damage-limitation settlement of a foundation beam: pressure, the
// displacement it induces and the permanent one against the limit.
void AggiungiCedimentiSld(TRisultatiElemento& r, int padre, const checkdata::TCampata& c, vantor::TNormativa normativa)
{
    (void)normativa;
    RigheCedimentoSld(r, padre, c.Mat_CA.CedSLD());
}

// The shear of a coupling beam, carried by its two crossing cages of
// diagonal bars (EN 1998-1 5.5.3.5): their inclination, bars and area, the
// design shear against 2 As fyd sin α; the beam's skin stirrups (the
// output's first hoop set) and the hoops of the cages (its second set).
void AggiungiTraveAccoppiamento(TRisultatiElemento& r, int padre, const checkdata::TCampata& c)
{
    using A = checkdata::TCampata_Mat_CA_Nor_TraAcc;
    const auto t = c.Mat_CA.TraAccB();
    if (!t.Bool(A::Valida) || !t.Bool(A::VerEseguita))
        return;
    TDatiOutTraveAcc o;
    std::memcpy(&o, t.data() + A::VerDatiOut, sizeof o);
    const int32_t codice = o.CodiceGeometria != 0 ? o.CodiceGeometria : o.CodiceVerifica != 0 ? o.CodiceVerifica : o.Esito;
    const bool ok = t.EsitoVerifiche();
    const std::string msg = codice != 0 ? RisElemMessaggio(codice) : std::string();
    const int g = r.Aggiungi(padre, "Taglio", {}, EsitoCodiceGruppo(!ok), msg);
    const int pe = r.Aggiungi(g, "Armatura trasversale di pelle");
    r.Aggiungi(pe, "Ø staffe [mm]", RisElemIntero(o.DiamStaffe1));
    r.Aggiungi(pe, "D staffe [cm]", RisElemFmt("%5.2f", o.PassoStaffe1));
    const int sd = r.Aggiungi(g, "Sistema di armatura diagonale");
    r.Aggiungi(sd, "Alfa [°]", RisElemFmt("%5.2f", o.InclinazioneGradi));
    const int al = r.Aggiungi(sd, "Armatura longitudinale");
    r.Aggiungi(al, "N barre", RisElemIntero(o.BarreGabbia));
    r.Aggiungi(al, "Ø barre [mm]", RisElemIntero(o.DiamDiag));
    r.Aggiungi(al, "Asi [cm²]", RisElemFmt("%5.2f", o.AreaGabbia));
    const int at = r.Aggiungi(sd, "Armatura trasversale");
    r.Aggiungi(at, "Ø staffe [mm]", RisElemIntero(o.DiamStaffe2));
    r.Aggiungi(at, "D staffe [cm]", RisElemFmt("%5.2f", o.PassoStaffe2));
    r.Aggiungi(g, "Vsdxz [daN]", RisElemFmt("%9.2f", o.VEd));
    r.Aggiungi(g, "Vrdxz [daN]", RisElemFmt("%9.2f", o.VRd));
    // The check keeps 100 where no shear acts: no factor, not one passed.
    AggiungiRigaFattoreCodice(r, g, "Fs", o.VEd == 0 ? 1e5 : o.Rapporto, !ok, msg);
    if (o.CodiceTipologia != 0)
        r.Aggiungi(g, "Avviso", RisElemMessaggio(o.CodiceTipologia), -1, RisElemMessaggio(o.CodiceTipologia));
    EsitoGruppoDaiFigli(r, g);
}

} // namespace

namespace {

// What an assessment found of a span or a column, under "Dati": ductile or
// brittle (with the behaviour factor of a ductile one and, as the row's
// message, why a member was not taken as ductile), and the capacity PGA of
// each limit state the assessment ran (the collapse and operational ones
// with the collapse block, the residual damage with its block).
template <class E>
void RisElemDatiPga(TRisultatiElemento& r, int dati, const E& e, bool slc, bool sldRes, vantor::TNormativa normativa)
{
    std::string elemento = "Non elaborato", perche;
    if (e.TipoElementoPGA == checkdata::TEPGA_Fragile)
        elemento = "Fragile";
    else if (e.TipoElementoPGA == checkdata::TEPGA_Duttile)
        elemento = "Duttile (" + RisElemFmt("%1.2f", e.VerCapDefQ) + ")";
    if (e.TipoElementoPGA != checkdata::TEPGA_Non_Elaborato)
        DescrizioneEsclusioneDuttilita(e.TipoElementoPGAInfo, perche);
    r.Aggiungi(dati, "Elemento", elemento, -1, perche);
    if (normativa == vantor::TNormativa::DM2008 || normativa == vantor::TNormativa::DM2018) {
        r.Aggiungi(dati, "PGA slv", e.PGALamda_Slv.AsString());
        r.Aggiungi(dati, "PGA sld", e.PGALamda_SldRig.AsString());
        if (slc) {
            r.Aggiungi(dati, "PGA slc", e.PGALamda_Slc.AsString());
            r.Aggiungi(dati, "PGA slo", e.PGALamda_Slo.AsString());
        }
        if (sldRes)
            r.Aggiungi(dati, "PGA sld res", e.PGALamda_SldRes.AsString());
    } else {
        r.Aggiungi(dati, "PGA dl", e.PGALamda_SldRig.AsString());
        r.Aggiungi(dati, "PGA ds", e.PGALamda_Slv.AsString());
    }
}

// A concrete member's header ended (stirrups the user gave are checked,
// not designed: said where the header is read; an assessment's PGA data)
// and its ultimate group opened ("Slv" under the newer codes); -1, with the
// row that says so, when the run did not check it.
template <class E>
int RisElemApriSluMembratura(TRisultatiElemento& r, int dati, const E& e, bool staffeDate, bool esistente,
                             bool nuovaNorma, vantor::TNormativa normativa)
{
    using P = std::decay_t<decltype(e.Mat_CA.PreFle(0))>;
    if (staffeDate)
        r.Aggiungi(dati, "Staffe", "assegnate");
    if (esistente)
        RisElemDatiPga(r, dati, e, e.Mat_CA.PreFle(1).Bool(P::Eseguita), e.Mat_CA.PreFle(2).Bool(P::Eseguita), normativa);
    if (e.EsitoVerifica == checkdata::EV_None) {
        r.Aggiungi(-1, "Verifiche non effettuate");
        return -1;
    }
    return RisElemGruppoEspanso(r, -1, nuovaNorma ? "Slv" : "Slu");
}

} // namespace

namespace {

// What a section of given bars shows: its moments each sense with their
// resistances (daN·m), the shear there with the stirrups' resistance, the
// governing combination (from 1) with its axial force and the ratio.
void RisElemRigheSezioneBarre(TRisultatiElemento& r, int rs, const checkdata::TSezioneBarreCampata& z, bool dati)
{
    if (dati)
        r.Aggiungi(rs, "X [cm]", RisElemFmt("%7.1f", z.x));
    r.Aggiungi(rs, "Posizione", TestoTipoSezioneBarreCA(static_cast<TTipoSezioneBarreCA>(z.Tipo)));
    if (dati) {
        r.Aggiungi(rs, "Afinf [cm²]", RisElemFmt("%7.2f", z.AsInf));
        r.Aggiungi(rs, "Afsup [cm²]", RisElemFmt("%7.2f", z.AsSup));
    }
    if (z.CombPos >= 0) {
        r.Aggiungi(rs, "Msd+ [daNm]", RisElemFmt("%11.2f", z.MEdPos / 100.0));
        r.Aggiungi(rs, "MRd+ [daNm]", RisElemFmt("%11.2f", z.MRdPos / 100.0));
    }
    if (z.CombNeg >= 0) {
        r.Aggiungi(rs, "Msd- [daNm]", RisElemFmt("%11.2f", z.MEdNeg / 100.0));
        r.Aggiungi(rs, "MRd- [daNm]", RisElemFmt("%11.2f", z.MRdNeg / 100.0));
    }
    r.Aggiungi(rs, "Vsd [daN]", RisElemFmt("%9.0f", z.VEd));
    if (z.VRd > 0)
        r.Aggiungi(rs, "VRd [daN]", RisElemFmt("%9.0f", z.VRd));
    if (dati) {
        r.Aggiungi(rs, "Comb.", z.Combinazione >= 0 ? RisElemIntero(z.Combinazione + 1) : std::string("-"));
        r.Aggiungi(rs, "Nsd [daN]", RisElemFmt("%11.0f", z.NEd));
    }
}

// The message of a section of given bars: where it stands and its moments.
std::string RisElemMessaggioSezioneBarre(const checkdata::TSezioneBarreCampata& z)
{
    return DescrizioneSezioneBarreCA(z, z.x);
}

// The check sections of the span's given bars of limit state `ls` (the
// sections where its bars change, the moments shifted by a1) under its
// bending group `g`: the governing section first, with what it shows,
// then every section with its ratio.
void AggiungiSezioniBarreDate(TRisultatiElemento& r, int g, const checkdata::TCampata& c, int ls)
{
    const auto& b = c.Mat_CA.SezioniBarre[static_cast<std::size_t>(ls)];
    const auto* gov = b.Governante();
    if (g < 0)
        return;
    if (!gov) {
        // Bars a beam line laid and no section of theirs: the span is
        // checked with its sections' counts alone.
        if (CampataNonVerificataBarraPerBarra(c, ls))
            r.Aggiungi(g, "Barre posate", TestoNonVerificataBarraPerBarra, EsitoRigaSemplice,
                       NotaNonVerificataBarraPerBarra);
        return;
    }
    const int gb = r.Aggiungi(g, "Sezioni delle barre date");
    r.Aggiungi(gb, "a1 [cm]", RisElemFmt("%7.1f", b.a1));
    const int8_t eg = EsitoFattoreSicurezza("%7.2f", gov->Coeff);
    const int rg = r.Aggiungi(gb, "Sezione governante", NomeSezioneBarreCA(gov->x, gov->Tipo), eg,
                              RisElemMessaggioSezioneBarre(*gov));
    RisElemRigheSezioneBarre(r, rg, *gov, true);
    RisElemRigaS(r, rg, "S", gov->Coeff, RisElemMessaggioSezioneBarre(*gov));
    const int tutte = r.Aggiungi(gb, "Sezioni", RisElemIntero(static_cast<long long>(b.Sezioni.size())));
    // Each named by its abscissa alone (the caption column is narrow), what
    // it stands at among its rows.
    for (const auto& z : b.Sezioni) {
        const int rs = r.Aggiungi(tutte, "x = " + FormatoNumeroRisultato("%.1f", z.x) + " cm", FormatoValore("%7.2f", z.Coeff),
                                  EsitoFattoreSicurezza("%7.2f", z.Coeff), RisElemMessaggioSezioneBarre(z));
        RisElemRigheSezioneBarre(r, rs, z, false);
    }
    EsitoGruppoDaiFigli(r, tutte);
    EsitoGruppoDaiFigli(r, gb);
    r.Righe[static_cast<std::size_t>(gb)].Espansa = gov->Coeff < 1.0f;
}

// The span's bending group of block `pf` (start, middle and end entries);
// `dominio` (the block's number, -1 none): the sections' rows open their
// domain of that block.
template <class PF>
void AggiungiFlessioneComposta(TRisultatiElemento& r, int padre, const checkdata::TCampata& c, const PF& pf,
                                     int dominio)
{
    using P = checkdata::TCampataPreFleSLU;
    if (!c.Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerFlessione) || !pf.Bool(P::Eseguita))
        return;
    const uint8_t codice = pf.CodiceSlu(1) ? pf.CodiceSlu(1) : pf.CodiceSlu(0);
    const int g = static_cast<int>(r.Righe.size()); // the group's row, added first
    RisElemGruppoFlessione(r, padre, "Flessione Composta", codice, pf, P::ValResSezTrave, {0, 1, 2},
                           NomiSezioniCampataRisElem, c.ePremoTbs(), false, dominio, RisElemMessaggio(codice),
                           [&](int rs, std::size_t, const TRisElemVoceSez& e) { RisElemRigheSezioneCampata(r, rs, e); });
    if (dominio >= 0 && dominio < 3)
        AggiungiSezioniBarreDate(r, g, c, dominio);
}

// The bending and shear an assessment checked at the collapse state (block
// 1, group "Slc") or at the residual damage state (block 2, "Sld res"), in
// the group of that state (shared with its deformation capacity).
void RisElemStatoAssessmentCampata(TRisultatiElemento& r, const checkdata::TCampata& c, int ls, const char* nome,
                                   const TRinforziRisultati& rinforzi)
{
    using P = checkdata::TCampataPreFleSLU;
    using T = checkdata::TCampataTaglioSLU;
    const auto pf = c.Mat_CA.PreFle(ls);
    const auto tg = c.Mat_CA.Taglio(ls);
    RisElemStatoAssessment(
        r, nome, c.Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerFlessione) && pf.Bool(P::Eseguita),
        tg.Bool(T::Eseguita), [&](int g) { AggiungiFlessioneComposta(r, g, c, pf, ls); },
        [&](int g) { RisElemTaglioCampataCA(r, g, tg.data(), rinforzi, false); });
}

} // namespace

TRisultatiElemento RisultatiCampataCA(const checkdata::TCampata& c, bool nuovaNorma, vantor::TNormativa normativa,
                                      bool esistente, const TRinforziRisultati& rinforzi)
{
    using P = checkdata::TCampataPreFleSLU;
    int dati = 0;
    TRisultatiElemento r = RisElemNuovo("Trave CA", {"Inizio", "Mezzeria", "Fine"}, dati);
    const auto pf = c.Mat_CA.PreFle(0);
    RisElemRigaDiSezione(r, dati, "Estremo iniziale", "P=" + std::to_string(c.PNi) + " F=" + std::to_string(c.Ni), 1);
    float xm = pf.Get<float>(P::ValResSezTrave + 140 + MomRes::Ascissa);
    if (xm == 0)
        xm = pf.Get<float>(P::Xpos + 4);
    RisElemRigaDiSezione(r, dati, "Mezzeria [cm]", RisElemIntero(std::lround(xm)), 2);
    RisElemRigaDiSezione(r, dati, "Estremo finale", "P=" + std::to_string(c.PNf) + " F=" + std::to_string(c.Nf), 3);
    r.Aggiungi(dati, "Tipo sezione", RisElemIntero(c.Tipologia));
    r.Aggiungi(dati, "Luce [cm]", RisElemFmt("%7.0f", c.Luce));
    r.Aggiungi(dati, "Cop [cm]", RisElemFmt("%5.1f", c.Cop));
    if (c.AmplSollSovrElevEi || c.AmplSollSovrElevEf)
        r.Aggiungi(dati, "AmplSoll",
                   c.AmplSollSovrElevEi && c.AmplSollSovrElevEf ? "Entr. Estr."
                   : c.AmplSollSovrElevEi                       ? "Estr. Ini."
                                                                : "Estr. Fin.");
    const auto staffe = StaffeCampataCA(c);
    const int slu = RisElemApriSluMembratura(r, dati, c, staffe && staffe->Date, esistente, nuovaNorma, normativa);
    if (slu < 0)
        return r;
    AggiungiFlessioneComposta(r, slu, c, pf, 0);
    // The code slots the span's outcome counts, bending (slot 1) aside.
    if (pf.Bool(P::Eseguita))
        RisElemSegnalazioni(r, slu, pf, {3, 5, 6, 7, 8, 9, 10, 44, 63, 64});
    const auto tg = c.Mat_CA.Taglio(0);
    if (tg.Bool(checkdata::TCampataTaglioSLU::Eseguita)) {
        RisElemTaglioCampataCA(r, slu, tg.data(), rinforzi, true);
        AggiungiTorsione(r, slu, tg.data() + checkdata::TCampataTaglioSLU::Staffe,
                         tg.B(checkdata::TCampataTaglioSLU::EsitoVerificaTorsione));
        // With a torque, the strut's shear-torsion interaction as the
        // Italian codes ask it.
        const auto st = checkdata::TStaffature::Leggi(tg.data() + checkdata::TCampataTaglioSLU::Staffe);
        const int n = std::min(st.NumBlocchi, 3);
        if (BlocchiConTorsioneRisElem(st, n) && InterazioneTaglioTorsioneRisElem(normativa))
            AggiungiTaglioTorsione(r, slu, st, n, checks::TBloccoStaffe::CoefSicTagTors,
                                         tg.B(checkdata::TCampataTaglioSLU::EsitoVerificaTagTors));
    }
    AggiungiTraveAccoppiamento(r, slu, c);
    AggiungiCapacitaDeformazioneCampata(r, slu, c, normativa);
    AggiungiDuttilitaDettagliCampata(r, slu, c);
    // A foundation beam: the crushing of its concrete and its soil.
    AggiungiSchiacciamento(r, slu, c);
    AggiungiPortanzaFondazione(r, slu, c, 0, normativa);
    EsitoGruppoDaiFigli(r, slu);
    RisElemStatoAssessmentCampata(r, c, 1, "Slc", rinforzi);
    AggiungiFlessioneCompostaSld(r, pf);
    if (tg.Bool(checkdata::TCampataTaglioSLU::Eseguita))
        RisElemTaglioSldNelGruppo(r, tg.data() + checkdata::TCampataTaglioSLU::Staffe,
                                  tg.B(checkdata::TCampataTaglioSLU::EsitoVerificaTaglio_sld),
                                  tg.B(checkdata::TCampataTaglioSLU::EsitoVerificaTorsione_sld),
                                  tg.B(checkdata::TCampataTaglioSLU::EsitoVerificaTagTors_sld),
                                  InterazioneTaglioTorsioneRisElem(normativa), false, {1, 2, 3});
    if (tg.Bool(checkdata::TCampataTaglioSLU::Eseguita))
        AggiungiTaglioC87235Sld(r, tg.data() + checkdata::TCampataTaglioSLU::Staffe,
                                tg.B(checkdata::TCampataTaglioSLU::EsitoVerificaTaglio_sld_Sis), {1, 2, 3});
    {
        // The soil at the damage limit state, under the span's "Sld" group.
        TRisultatiElemento sld;
        const int gs = sld.Aggiungi(-1, "Sld");
        AggiungiPortanzaFondazione(sld, gs, c, 2, normativa);
        AggiungiCedimentiSld(sld, gs, c, normativa);
        if (sld.Righe.size() > 1) {
            int g = r.Cerca(-1, "Sld");
            if (g < 0)
                g = r.Aggiungi(-1, "Sld");
            const int base = static_cast<int>(r.Righe.size()) - 1;
            for (std::size_t i = 1; i < sld.Righe.size(); ++i) {
                auto riga = sld.Righe[i];
                riga.Padre = riga.Padre == gs ? g : riga.Padre + base;
                r.Righe.push_back(riga);
            }
            EsitoGruppoDaiFigli(r, g);
        }
    }
    RisElemStatoAssessmentCampata(r, c, 2, "Sld res", rinforzi);
    AggiungiCapacitaDeformazioneCampataStati(r, c, normativa);
    RisElemSleCampata(r, c, normativa);
    RisElemEsitoRegistrato(r, slu, c.EsitoVerifica, "Non verificata");
    return r;
}

namespace {

// The service stresses and crack widths of a concrete column at its foot,
// middle and head for the combinations the run checked (each combination's
// own run flag), moments in daN·m; the crack entries keep N with the
// opposite sign of the stress entries and are shown with it turned. A
// combination fails when one of its sections' factors, as printed, is
// below 1.
bool RisElemSleColonnaEseguita(const checkdata::TColonna& c, std::size_t base, std::size_t passo, int k)
{
    return c.Mat_CA.SleB().B(base + passo * static_cast<std::size_t>(k)) != 0;
}

// One group of a kind: `righe` adds a section's rows, the factor at `offS`.
void RisElemGruppoSleColonna(TRisultatiElemento& r, int gg, const checkdata::TColonna& c, std::size_t base,
                             std::size_t passo, std::size_t dim, const char* formato, int codiceBase,
                             TNomiCombSle& comb, std::size_t offS,
                             const std::function<void(int riga, const uint8_t* e)>& righe)
{
    const auto sle = c.Mat_CA.SleB();
    const char* const sez[3] = {"Piede", "Mezzeria", "Testa"};
    for (int k = 0; k < 3; ++k) {
        if (!RisElemSleColonnaEseguita(c, base, passo, k))
            continue;
        const uint8_t* blocco = sle.data() + base + passo * static_cast<std::size_t>(k) + 1;
        const int rc = r.Aggiungi(gg, comb[k]);
        for (int j : {2, 1, 0}) {
            const uint8_t* e = blocco + dim * static_cast<std::size_t>(j);
            bool vuota = true;
            for (std::size_t q = 0; q < dim && vuota; ++q)
                vuota = e[q] == 0;
            if (j == 1 && vuota)
                continue; // middle section not checked
            const float cs = RisElemSleF(e, offS);
            const int rs = r.Aggiungi(rc, sez[j], {}, EsitoFattoreSicurezza(formato, cs));
            r.Righe[static_cast<std::size_t>(rs)].Sezione = j + 1;
            righe(rs, e);
            RisElemRigaS(r, rs, "S", cs, RisElemMessaggio(codiceBase + k), formato);
        }
    }
}

void AggiungiTensioniSle(TRisultatiElemento& r, int padre, const checkdata::TColonna& c, vantor::TNormativa normativa,
                         TNomiCombSle& comb)
{
    using S = checkdata::TColonnaSLE;
    const int gg = r.Aggiungi(padre, checkdata::DescrizioneStatoTensionale(normativa));
    RisElemGruppoSleColonna(r, gg, c, S::Tensioni, S::DimTens, 40, "%7.2f", 32, comb, 28,
                            [&](int rs, const uint8_t* e) {
                                r.Aggiungi(rs, "Nsd [daN]", RisElemFmt("%9.0f", RisElemSleF(e, 0)));
                                r.Aggiungi(rs, "Msdxz [daNm]", RisElemFmt("%9.2f", RisElemSleF(e, 4) / 100.0));
                                r.Aggiungi(rs, "Msdxy [daNm]", RisElemFmt("%9.2f", RisElemSleF(e, 8) / 100.0));
                                r.Aggiungi(rs, "σ C [daN/cm²]", RisElemFmt("%8.2f", RisElemSleF(e, 24)));
                                r.Aggiungi(rs, "σ S [daN/cm²]", RisElemFmt("%8.2f", RisElemSleF(e, 20)));
                                r.Aggiungi(rs, "σ Clim [daN/cm²]", RisElemFmt("%8.2f", RisElemSleF(e, 16)));
                                r.Aggiungi(rs, "σ Slim [daN/cm²]", RisElemFmt("%8.2f", RisElemSleF(e, 12)));
                            });
}

void AggiungiFessurazioneSle(TRisultatiElemento& r, int padre, const checkdata::TColonna& c, TNomiCombSle& comb)
{
    using S = checkdata::TColonnaSLE;
    const int gg = r.Aggiungi(padre, "Fessurazione");
    RisElemGruppoSleColonna(r, gg, c, S::Fessurazioni, S::DimFess, 28, "%8.2f", 35, comb, 20,
                            [&](int rs, const uint8_t* e) {
                                r.Aggiungi(rs, "Nsd [daN]", RisElemFmt("%9.0f", -RisElemSleF(e, 0)));
                                r.Aggiungi(rs, "Msdxz [daNm]", RisElemFmt("%9.2f", RisElemSleF(e, 4) / 100.0));
                                r.Aggiungi(rs, "Msdxy [daNm]", RisElemFmt("%9.2f", RisElemSleF(e, 8) / 100.0));
                                r.Aggiungi(rs, "Wk max [mm]", RisElemFmt("%8.2f", RisElemSleF(e, 12)));
                                r.Aggiungi(rs, "Wk [mm]", RisElemFmt("%8.2f", RisElemSleF(e, 16)));
                            });
}

// The column's group "Sle" when some service check ran.
void RisElemSleColonna(TRisultatiElemento& r, const checkdata::TColonna& c, vantor::TNormativa normativa)
{
    using S = checkdata::TColonnaSLE;
    bool tens = false, fess = false;
    for (int k = 0; k < 3; ++k) {
        tens = tens || RisElemSleColonnaEseguita(c, S::Tensioni, S::DimTens, k);
        fess = fess || RisElemSleColonnaEseguita(c, S::Fessurazioni, S::DimFess, k);
    }
    if (!tens && !fess)
        return;
    const char* const comb[3] = {normativa == vantor::TNormativa::Eurocodici ? "Caratteristica" : "Rara", "Frequente", "Quasi permanente"};
    const int g = r.Aggiungi(-1, "Sle");
    if (tens)
        AggiungiTensioniSle(r, g, c, normativa, comb);
    if (fess)
        AggiungiFessurazioneSle(r, g, c, comb);
    EsitoGruppoDaiFigli(r, g);
}

} // namespace

namespace {

using TPreFleColonnaRis = decltype(std::declval<const checkdata::TColonna&>().Mat_CA.PreFle(0));

void AggiungiDuttilita(TRisultatiElemento& r, int slu, const TPreFleColonnaRis& pf)
{
    using P = checkdata::TColonnaPreFleSLU;
    // Curvature ductility of the foot section in both directions, when the
    // run checked it (NTC 2018 7.4.4.2.2.1): the record keeps N compression
    // negative, shown positive; a ratio that is not a number fails.
    if (pf.Bool(P::Eseguita) && pf.B(P::VerDuttilita + 48) != 0) {
        const bool ok = pf.B(P::VerDuttilita + 56) != 0;
        const int g = r.Aggiungi(slu, "Duttilità", {}, ok ? 0 : 1);
        for (int d = 0; d < 2; ++d) {
            const std::size_t o = P::VerDuttilita + 24 * static_cast<std::size_t>(d);
            const float cs = pf.Get<float>(o + 20);
            const int gd = r.Aggiungi(g, d == 0 ? "Direzione X" : "Direzione Y", {}, EsitoFattoreSicurezza("%11.2f", cs));
            r.Righe[static_cast<std::size_t>(gd)].Sezione = 1;
            r.Aggiungi(gd, "Nsd [daN]", RisElemFmt("%7.0f", -pf.Get<float>(o)));
            r.Aggiungi(gd, "ϕ_Y", RisElemFmt("%11.2e", pf.Get<float>(o + 4)));
            r.Aggiungi(gd, "ϕ_Ult", RisElemFmt("%11.2e", pf.Get<float>(o + 8)));
            r.Aggiungi(gd, "μ_ϕ", RisElemFmt("%11.2f", pf.Get<float>(o + 12)));
            r.Aggiungi(gd, "μ_Ed", RisElemFmt("%11.2f", pf.Get<float>(o + 16)));
            AggiungiRigaFattore(r, gd, "S", cs, "Non verificato", "%11.2f");
        }
}
}

void AggiungiSforzoAssiale(TRisultatiElemento& r, int slu, const checkdata::TColonna& c, vantor::TNormativa normativa)
{
    using P = checkdata::TColonnaPreFleSLU;
    const auto pf = c.Mat_CA.PreFle(0);
    // The limit of the axial force in the critical zones, when the rules
    // asked it (NTC 2018 7.4.4.2.2.1: NEd <= 0.55 or 0.65 Ac fcd; EN 1998-1
    // 5.4.3.2.1(3), 5.5.3.2.1(3): νd <= 0.65 or 0.55): the record keeps N
    // tension positive, shown compression positive.
    if (pf.Bool(P::Eseguita) && pf.B(P::EsitoVerificaSlu + SlotPilastro::SforzoNormaleApplicato) != 0) {
        const auto V = c.Mat_CA.V();
        float v[6];
        for (std::size_t i = 0; i < 6; ++i)
            v[i] = V.Get<float>(checkdata::TColonna_Mat_CA::Contr_Sf_Assiale_Norm + 4 * i);
        const uint8_t cod = pf.B(P::EsitoVerificaSlu + SlotPilastro::SforzoNormale);
        const bool ntc = normativa == vantor::TNormativa::DM2008 || normativa == vantor::TNormativa::DM2018;
        const int g = r.Aggiungi(slu, ntc ? "Resistenza a compressione" : "Sforzo Assiale Normalizzato");
        if (ntc) {
            r.Aggiungi(g, "ACls [cm²]", RisElemFmt("%5.2f", v[2]));
            r.Aggiungi(g, "NEd [daN]", RisElemFmt("%5.0f", -v[1]));
            r.Aggiungi(g, "Nrd [daN]", RisElemFmt("%5.0f", -v[0]));
        } else {
            r.Aggiungi(g, "Nsd [daN]", RisElemFmt("%5.0f", -v[3]));
            r.Aggiungi(g, "νd", RisElemFmt("%5.2f", v[1]));
            r.Aggiungi(g, "νlim", RisElemFmt("%5.2f", v[0]));
        }
        const int s = RisElemRigaS(r, g, "S", v[5], RisElemMessaggio(cod));
        // The checker's code decides: a factor printed 1.00 over a limit
        // just passed is still failed when the code says so.
        if (cod != 0) {
            r.Righe[static_cast<std::size_t>(s)].Esito = 1;
            r.Righe[static_cast<std::size_t>(s)].Messaggio = RisElemMessaggio(cod);
        }
}
}

// What a strengthened column's check put into a section entry of the
// assessment: the confined concrete (fccd kept in MPa, shown in daN/cm²,
// and εccu) and the longitudinal strengthening's area with the strips'
// design stress and strain when it has them. Nothing for an entry of a
// plain column or of an older run (markers 0).
void RisElemRinforzoSezioneColonna(TRisultatiElemento& r, int riga, const TPreFleColonnaRis& pf, std::size_t o)
{
    const float rinforzata = pf.Get<float>(o + 64), af = pf.Get<float>(o + 68), confinata = pf.Get<float>(o + 72),
                fccd = pf.Get<float>(o + 76), eccu = pf.Get<float>(o + 80), ffdd = pf.Get<float>(o + 84),
                efdd = pf.Get<float>(o + 88);
    if (std::isfinite(confinata) && std::lround(confinata) != 0) {
        r.Aggiungi(riga, "fccd [daN/cm²]", RisElemFmt("%7.2f", 10.0 * fccd));
        r.Aggiungi(riga, "epsccu", RisElemFmt("%7.4f", eccu));
    }
    if (std::isfinite(rinforzata) && rinforzata > 0 && std::isfinite(af) && af > 0) {
        r.Aggiungi(riga, "Af rinforzi [cm²]", RisElemFmt("%7.2f", af));
        if (std::isfinite(ffdd) && ffdd != 0)
            r.Aggiungi(riga, "ffdd [MPa]", RisElemFmt("%7.2f", ffdd));
        if (std::isfinite(efdd) && efdd != 0)
            r.Aggiungi(riga, "epsfdd", RisElemFmt("%7.4f", efdd));
    }
}

void AggiungiStabilita(TRisultatiElemento& r, int slu, const TPreFleColonnaRis& pf)
{
    using P = checkdata::TColonnaPreFleSLU;
    // Buckling in both directions, when the run checked it (its block is
    // cleared otherwise): N compression negative as the record keeps it; a
    // direction without compression, or more slender than its limit does
    // not reach, needs no check (S 10000, "-").
    if (pf.Bool(P::Eseguita)) {
        bool presente = false;
        for (std::size_t b = 0; b < P::DimVerInstabl && !presente; ++b)
            presente = pf.B(P::VerInstabl + b) != 0;
        if (presente) {
            const int g = r.Aggiungi(slu, "Stabilità elastica");
            for (int d = 0; d < 2; ++d) {
                const std::size_t o = P::VerInstabl + 40 * static_cast<std::size_t>(d);
                const float nsd = pf.Get<float>(o), lambda = pf.Get<float>(o + 24), lim = pf.Get<float>(o + 28);
                const bool verifica = nsd < 0 && !(lim > lambda);
                const float cs = verifica ? pf.Get<float>(o + 36) : 10000.0f;
                const int gd = r.Aggiungi(g, d == 0 ? "Direzione X" : "Direzione Y");
                r.Aggiungi(gd, "λ", nsd < 0 ? RisElemFmt("%7.2f", lambda) : "-");
                r.Aggiungi(gd, "λ lim", nsd < 0 ? RisElemFmt("%7.2f", lim) : "-");
                r.Aggiungi(gd, "Nsd [daN]", RisElemFmt("%11.0f", nsd));
                if (verifica) {
                    r.Aggiungi(gd, "MsdXZ [daNm]", RisElemFmt("%11.2f", pf.Get<float>(o + 4) / 100.0));
                    r.Aggiungi(gd, "MsdXY [daNm]", RisElemFmt("%11.2f", pf.Get<float>(o + 8) / 100.0));
                    r.Aggiungi(gd, "NRd [daN]", RisElemFmt("%11.0f", pf.Get<float>(o + 12)));
                    r.Aggiungi(gd, "MRdXZ [daNm]", RisElemFmt("%11.2f", pf.Get<float>(o + 16) / 100.0));
                    r.Aggiungi(gd, "MRdXY [daNm]", RisElemFmt("%11.2f", pf.Get<float>(o + 20) / 100.0));
                }
                // Without compression nothing loads the check; a slenderness
                // below its limit is a check met.
                if (nsd < 0)
                    RisElemRigaSSoddisfatta(r, gd, "S", cs, "Verifica di stabilità elastica non superata.");
                else
                    RisElemRigaS(r, gd, "S", cs, "Verifica di stabilità elastica non superata.");
            }
        }
}
}

// The column's biaxial bending group of block `pf` (foot, middle, head);
// `dominio` (the block's number, -1 none): the sections' rows open their
// domain of that block.
void AggiungiFlessioneDeviata(TRisultatiElemento& r, int padre, const TPreFleColonnaRis& pf, int dominio)
{
    using P = checkdata::TColonnaPreFleSLU;
    if (!pf.Bool(P::Eseguita))
        return;
    const uint8_t codice = pf.CodiceSlu(1) ? pf.CodiceSlu(1) : pf.CodiceSlu(0);
    RisElemGruppoFlessione(r, padre, "Flessione Composta Deviata", codice, pf, P::ValResSezTrave, {2, 1, 0},
                           NomiSezioniColonnaRisElem, !pf.SezioneScritta(P::ValResSezTrave, 1), true, dominio,
                           RisElemMessaggio(codice), [&](int rs, std::size_t s, const TRisElemVoceSez& e) {
                               r.Aggiungi(rs, "As [cm²]", RisElemFmt("%7.2f", e.Af));
                               RisElemRinforzoSezioneColonna(r, rs, pf, P::ValResSezTrave + 140 * s);
                               r.Aggiungi(rs, "Cdc", RisElemIntero(e.Comb + 1));
                           });
}

// The bending and shear an assessment checked at the collapse state (block
// 1, "Slc") or at the residual damage state (block 2, "Sld res").
void RisElemStatoAssessmentColonna(TRisultatiElemento& r, const checkdata::TColonna& c, int ls, const char* nome,
                                   const TRinforziRisultati& rinforzi)
{
    using P = checkdata::TColonnaPreFleSLU;
    using T = checkdata::TColonnaTaglioSLU;
    const auto pf = c.Mat_CA.PreFle(ls);
    const auto tg = c.Mat_CA.Taglio(ls);
    RisElemStatoAssessment(
        r, nome, pf.Bool(P::Eseguita), tg.Bool(T::Eseguita), [&](int g) { AggiungiFlessioneDeviata(r, g, pf, ls); },
        [&](int g) { RisElemTaglioColonnaCA(r, g, tg.data(), rinforzi, false); });
}

// Bending at the damage limit state, when the run checked it (the record's
// signs as for the ultimate entries).
void AggiungiFlessioneDeviataSld(TRisultatiElemento& r, const TPreFleColonnaRis& pf)
{
    using P = checkdata::TColonnaPreFleSLU;
    if (pf.Bool(P::Eseguita) && pf.CodiceSlu(SlotPilastro::RichiestaSld) != 0) {
        const uint8_t codice = pf.CodiceSlu(SlotPilastro::Sld);
        const int sld = r.Aggiungi(-1, "Sld");
        RisElemGruppoFlessione(r, sld, "Flessione Composta Deviata", codice, pf, P::ValResSezTrave_SLD, {2, 1, 0},
                               NomiSezioniColonnaRisElem, !pf.SezioneScritta(P::ValResSezTrave_SLD, 1), true, -1,
                               RisElemMessaggio(codice ? codice : 180), [](int, std::size_t, const TRisElemVoceSez&) {});
        EsitoGruppoDaiFigli(r, sld);
    }
}

} // namespace

TRisultatiElemento RisultatiColonnaCA(const checkdata::TColonna& c, bool nuovaNorma, vantor::TNormativa normativa,
                                      bool esistente, const TRinforziRisultati& rinforzi)
{
    using P = checkdata::TColonnaPreFleSLU;
    // The column's check entries run from the foot up.
    int dati = 0;
    TRisultatiElemento r = RisElemNuovo("Pilastro CA", {"Piede", "Mezzeria", "Testa"}, dati);
    RisElemRigaDiSezione(r, dati, "Testa", "P=" + std::to_string(c.PNt) + " F=" + std::to_string(c.Nt), 3);
    RisElemRigaDiSezione(r, dati, "Piede", "P=" + std::to_string(c.PNp) + " F=" + std::to_string(c.Np), 1);
    r.Aggiungi(dati, "Altezza [cm]", RisElemIntero(std::lround(c.Luce)));
    r.Aggiungi(dati, "Tipo sezione", RisElemIntero(c.Tipologia));
    r.Aggiungi(dati, "Cop [cm]", RisElemFmt("%5.1f", c.Cop));
    const auto staffe = StaffeColonnaCA(c);
    const int slu = RisElemApriSluMembratura(r, dati, c, staffe && staffe->Date, esistente, nuovaNorma, normativa);
    if (slu < 0)
        return r;
    const auto pf = c.Mat_CA.PreFle(0);
    AggiungiFlessioneDeviata(r, slu, pf, 0);
    // The code slots the column's outcome counts, bending (slot 1) aside.
    // The foot's capacity code has its own group when the block says the
    // check ran; a code without the flag is still said.
    if (pf.Bool(P::Eseguita)) {
        if (CapacitaDeformazionePiedeEseguita(c, 0))
            RisElemSegnalazioni(r, slu, pf, {2, 3, 4, 5, 6, 7, 8, 9, 10, 44, 64});
        else
            RisElemSegnalazioni(r, slu, pf, {2, 3, 4, 5, 6, 7, 8, 9, 10, 44, 64, 67});
    }
    AggiungiCapacitaDeformazioneColonna(r, slu, c, normativa);
    AggiungiDuttilita(r, slu, pf);
    AggiungiSforzoAssiale(r, slu, c, normativa);
    AggiungiStabilita(r, slu, pf);
    const auto tg = c.Mat_CA.Taglio(0);
    if (tg.Bool(checkdata::TColonnaTaglioSLU::Eseguita)) {
        RisElemTaglioColonnaCA(r, slu, tg.data(), rinforzi, true);
        RisElemTorsioneColonna(r, slu, c, normativa);
    } else if (!c.Mat_CA.V().Bool(checkdata::TColonna_Mat_CA::Verifica_Taglio_Necessaria)) {
        const int g = r.Aggiungi(slu, "Taglio");
        r.Aggiungi(g, "Esito", "-", -1,
                   "Verifica non necessaria in quanto l'elemento è più corto delle travi che vi convergono");
    }
    AggiungiDuttilitaDettagliColonna(r, slu, c);
    EsitoGruppoDaiFigli(r, slu);
    RisElemStatoAssessmentColonna(r, c, 1, "Slc", rinforzi);
    AggiungiFlessioneDeviataSld(r, pf);
    if (tg.Bool(checkdata::TColonnaTaglioSLU::Eseguita))
        RisElemTaglioSldNelGruppo(r, tg.data() + checkdata::TColonnaTaglioSLU::Staffe,
                                  tg.B(checkdata::TColonnaTaglioSLU::EsitoVerificaTaglio_sld),
                                  tg.B(checkdata::TColonnaTaglioSLU::EsitoVerificaTorsione_sld),
                                  tg.B(checkdata::TColonnaTaglioSLU::EsitoVerificaTagTors_sld),
                                  InterazioneTaglioTorsioneRisElem(normativa),
                                  true, {3, 2, 1});
    if (tg.Bool(checkdata::TColonnaTaglioSLU::Eseguita))
        AggiungiTaglioC87235Sld(r, tg.data() + checkdata::TColonnaTaglioSLU::Staffe,
                                tg.B(checkdata::TColonnaTaglioSLU::EsitoVerificaTaglio_sld_Sis), {3, 2, 1});
    RisElemStatoAssessmentColonna(r, c, 2, "Sld res", rinforzi);
    AggiungiCapacitaDeformazioneColonnaStati(r, c, normativa);
    RisElemSleColonna(r, c, normativa);
    RisElemEsitoRegistrato(r, slu, c.EsitoVerifica, "Non verificato");
    return r;
}

void RigheCedimentoServizio(TRisultatiElemento& r, int padre, const checkdata::TCedimentoSL& ced, const char* combinazione)
{
    if (!ced.Eseguito)
        return;
    std::string testo;
    if (ced.Code != 0)
        IdentificaErroreGeotecnico(ced.Code, 0, testo);
    const int rc = r.Aggiungi(padre, combinazione, {}, EsitoCodiceGruppo(ced.Code != 0), testo);
    for (const auto& [nome, v] : {std::pair<const char*, checkdata::TCedimentoSLMinMax>{"Max", ced.Maggiore}, {"Min", ced.Minore}}) {
        const int rv = r.Aggiungi(rc, nome);
        r.Aggiungi(rv, "Istantaneo [cm]", RisElemFmt("%9.4f", v.Ist));
        r.Aggiungi(rv, "Consolidamento [cm]", RisElemFmt("%9.4f", v.Con));
        r.Aggiungi(rv, "Totale [cm]", RisElemFmt("%9.4f", v.Tot));
    }
    r.Aggiungi(rc, "Diff [cm]", RisElemFmt("%9.4f", ced.DiffCM));
    r.Aggiungi(rc, "Dist [cm]", RisElemFmt("%9.4f", ced.DistCM));
    r.Aggiungi(rc, "Lim [cm]", RisElemFmt("%9.4f", ced.LimiteCM));
    // Two points settling alike leave no difference: the factor the run
    // sets then means "no demand".
    AggiungiRigaFattoreCodice(r, rc, "S", ced.CoeffSic, ced.Code != 0, testo, "%6.2f");
    EsitoGruppoDaiFigli(r, rc);
}

void RigheCedimentoSld(TRisultatiElemento& r, int padre, const checkdata::TCedimentoSLD& b)
{
    using C = checkdata::TCedimentoSLD;
    if (!b.Bool(C::eseguita))
        return;
    const uint8_t code = b.B(C::Cod_sld);
    std::string testo;
    IdentificaErroreGeotecnico(code, 0, testo);
    const int g = r.Aggiungi(padre, "Cedimenti SLD fondazione", {}, EsitoCodiceGruppo(code != 0), code ? testo : std::string());
    r.Aggiungi(g, "Tensione agente SLD [daN/cm²]", RisElemFmt("%9.2f", b.Get<float>(0)));
    r.Aggiungi(g, "Tensione limite [daN/cm²]", RisElemFmt("%9.2f", b.Get<float>(17)));
    r.Aggiungi(g, "Spostamento indotto SLD [mm]", RisElemFmt("%9.3f", b.Get<float>(21)));
    r.Aggiungi(g, "Cedimento permanente SLD [mm]", RisElemFmt("%9.3f", b.Get<float>(4)));
    r.Aggiungi(g, "Cedimento limite SLD [mm]", RisElemFmt("%9.2f", b.Get<float>(8)));
    const float cs = b.Get<float>(12);
    AggiungiRigaFattoreCodice(r, g, "S", cs, code != 0, testo, "%6.2f");
    EsitoGruppoDaiFigli(r, g);
}

} // namespace checks
