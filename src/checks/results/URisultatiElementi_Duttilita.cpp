// Deformation-capacity and confinement rows of the span and column windows.
#include "checks/results/URisultatiElementi_Duttilita.h"
#include "checks/results/URisultatiElementi_Comune.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/members/UDuttilitaCampataCA.h"
#include "checks/contract/UMessaggiVerifica.h"

namespace checks {

namespace {

// A value with its printf format, no leading blanks, never "-0".
std::string DuttFmt(const char* formato, double v) { return FormatoNumeroRisultato(formato, v); }

std::string DuttMessaggio(int codice) { return MessaggioCodiceRisultati(codice); }

// One entry of a chord-rotation block, as the assessment writes it: a run
// flag, the outcome, then four 52-byte entries (end e, plane p at 2e + p):
// section and combination numbers, N (daN), M (daN·cm), the rotation
// demand and capacity, their ratio, then the shear span, the hinge, the
// curvatures and θy the report prints.
struct TVoceCordaRis {
    int32_t Sezione = 0, Combinazione = 0;
    float N = 0, M = 0, Domanda = 0, Capacita = 0, S = 0;
};
constexpr std::size_t DimVoceCordaRis = 52;

// The entry at byte `o` of a block.
template <class B>
TVoceCordaRis LeggiVoceCordaIn(const B& blocco, std::size_t o)
{
    TVoceCordaRis v;
    v.Sezione = blocco.template Get<int32_t>(o);
    v.Combinazione = blocco.template Get<int32_t>(o + 4);
    v.N = blocco.template Get<float>(o + 8);
    v.M = blocco.template Get<float>(o + 12);
    v.Domanda = blocco.template Get<float>(o + 16);
    v.Capacita = blocco.template Get<float>(o + 20);
    v.S = blocco.template Get<float>(o + 24);
    return v;
}

template <class B>
TVoceCordaRis LeggiVoceCordaRis(const B& blocco, std::size_t base, int e, int p)
{
    return LeggiVoceCordaIn(blocco, base + 2 + DimVoceCordaRis * static_cast<std::size_t>(2 * e + p));
}

// A ratio that is not a number never passes.
bool DuttPassa(double s) { return std::isfinite(s) && EsitoCoefSic("%7.2f", s, ">=", 1.0); }

// The mark of a chord rotation's capacity over its demand: none where the
// end had no rotation demand (the record's 10 000 then means no factor);
// the cap of 10 000 with demand passes; a ratio that is not a number fails.
int8_t DuttEsitoCorda(const TVoceCordaRis& v)
{
    if (std::isfinite(v.S) && !(std::fabs(v.Domanda) > 1e-14))
        return EsitoRigaSemplice;
    if (std::isfinite(v.S) && v.S >= 10000.0)
        return EsitoRigaSuperata;
    return DuttPassa(v.S) ? EsitoRigaSuperata : EsitoRigaFallita;
}

// A group's outcome from its children, those below first: failed when one
// of them is, passed when some are marked and none failed.
void DuttEsitoDaiFigli(TRisultatiElemento& r, int gruppo)
{
    bool ko = false, marcato = false;
    for (int f : r.Figli(gruppo)) {
        DuttEsitoDaiFigli(r, f);
        const int8_t e = r.Righe[static_cast<std::size_t>(f)].Esito;
        marcato = marcato || e >= 0;
        ko = ko || e == 1;
    }
    auto& g = r.Righe[static_cast<std::size_t>(gruppo)];
    if (ko)
        g.Esito = 1;
    else if (marcato && g.Esito == EsitoRigaSemplice)
        g.Esito = 0;
}

// The top-level group `nome`, made at the end when there is none.
int DuttGruppo(TRisultatiElemento& r, const std::string& nome)
{
    const int g = r.Cerca(-1, nome);
    return g >= 0 ? g : r.Aggiungi(-1, nome);
}

bool NormaNuovaDutt(vantor::TNormativa normativa) { return normativa == vantor::TNormativa::DM2008 || normativa == vantor::TNormativa::DM2018; }

// The rows of one end and plane: numbers of the section and of the
// combination (when shown), N, M, the demand and the capacity of the chord
// rotation, the factor.
void RigheVoceCorda(TRisultatiElemento& r, int riga, const TVoceCordaRis& v, bool numeri, double segnoN,
                    const char* unitaRot, const std::string& msgS)
{
    if (numeri) {
        r.Aggiungi(riga, "Num Sez", std::to_string(v.Sezione));
        r.Aggiungi(riga, "Num Cdc", std::to_string(v.Combinazione));
    }
    r.Aggiungi(riga, "Nsd [daN]", DuttFmt("%7.0f", segnoN * v.N));
    r.Aggiungi(riga, "Msd [daNm]", DuttFmt("%11.2f", v.M / 100.0));
    r.Aggiungi(riga, std::string("Domanda") + unitaRot, DuttFmt("%11.5f", v.Domanda));
    r.Aggiungi(riga, std::string("Capacità") + unitaRot, DuttFmt("%11.5f", v.Capacita));
    // The check keeps 10 000 both without demand and at its cap: the demand
    // beside it tells them apart ("Non sollecitato", ">100").
    const int8_t e = DuttEsitoCorda(v);
    if (e == EsitoRigaSemplice)
        r.Aggiungi(riga, "S", "Non sollecitato", EsitoRigaSemplice, TestoNonSollecitato);
    else if (std::isfinite(v.S) && v.S >= 10000.0)
        r.Aggiungi(riga, "S", ">100", EsitoRigaSuperata, msgS);
    else
        r.Aggiungi(riga, "S", std::isfinite(v.S) ? FormatoNumeroRisultato("%7.2f", v.S) : std::string("-"), e,
                   e == EsitoRigaSuperata ? msgS : std::string(msgS.empty() ? "Non verificato" : msgS));
}

// The span's chord rotation (plane of its vertical bending) at its two
// ends, from the life-safety (`ultimo`: the ultimate chord rotation) or
// the damage-limit record (the chord rotation at yield θy) of a bending
// block.
template <class PF>
void CapacitaCampata(TRisultatiElemento& r, int padre, const PF& pf, bool ultimo, vantor::TNormativa normativa, uint8_t codiceFlessione)
{
    using P = checkdata::TCampataPreFleSLU;
    const std::size_t base = ultimo ? P::VerCapDefDs : P::VerCapDefDl;
    if (!pf.Bool(base))
        return;
    const bool nuova = NormaNuovaDutt(normativa);
    const std::string suffisso = ultimo ? (nuova ? "Slv" : "DS") : (nuova ? "Sld" : "DL");
    const bool esito = pf.Bool(base + 1);
    const int g = r.Aggiungi(padre, "Capacità deformazione " + suffisso, {}, EsitoCodiceGruppo(!esito),
                             esito ? std::string() : "Verifica della capacità di deformazione non superata.");
    const std::string msg = codiceFlessione > 0 ? "Non verificato" : std::string();
    const char* const nomi[2] = {"Estremo iniziale", "Estremo finale"};
    for (int e = 0; e < 2; ++e) {
        const auto v = LeggiVoceCordaRis(pf, base, e, 0);
        const int rs = r.Aggiungi(g, nomi[e], {}, DuttEsitoCorda(v));
        r.Righe[static_cast<std::size_t>(rs)].Sezione = e == 0 ? 1 : 3;
        RigheVoceCorda(r, rs, v, true, 1.0, "", msg);
    }
    // The ends' marks, none where neither had demand; the block's own
    // outcome holds over the factors as printed.
    DuttEsitoDaiFigli(r, g);
    if (!esito)
        r.Righe[static_cast<std::size_t>(g)].Esito = 1;
}

// A column's chord rotation at its head and foot, both directions, from
// the record at `base` (the life-safety or the yield one).
template <class PF>
void CapacitaColonna(TRisultatiElemento& r, int padre, const PF& pf, std::size_t base, vantor::TNormativa normativa)
{
    if (!pf.Bool(base))
        return;
    const bool esito = pf.Bool(base + 1);
    const int g = r.Aggiungi(padre, "Capacità deformazione", {}, EsitoCodiceGruppo(!esito),
                             esito ? std::string() : "Verifica della capacità di deformazione non superata.");
    const char* unita = normativa == vantor::TNormativa::DM2018 ? "" : " [rad]";
    const std::string msg = esito ? std::string() : "Non verificato";
    // The head's planes follow the foot's in the record; the head is shown
    // first, as the window's tabs read from the head down.
    const char* const nomi[2] = {"Piede", "Testa"};
    for (int e : {1, 0}) {
        const auto vx = LeggiVoceCordaRis(pf, base, e, 0), vy = LeggiVoceCordaRis(pf, base, e, 1);
        const int rs = r.Aggiungi(g, nomi[e]);
        r.Righe[static_cast<std::size_t>(rs)].Sezione = e == 0 ? 1 : 3;
        for (int p = 0; p < 2; ++p) {
            const auto& v = p == 0 ? vx : vy;
            const int rd = r.Aggiungi(rs, p == 0 ? "Direzione X" : "Direzione Y", {}, DuttEsitoCorda(v));
            // The record keeps N tension positive: shown compression positive.
            RigheVoceCorda(r, rd, v, true, -1.0, unita, msg);
        }
    }
    DuttEsitoDaiFigli(r, g);
    if (!esito)
        r.Righe[static_cast<std::size_t>(g)].Esito = 1;
}

// Where a bending block keeps the run flag and the code of its foot's own
// deformation-capacity check, among its outcome codes.
constexpr int SlotCapDefPiedeEseguita = 68, SlotCapDefPiedeCodice = 67;

// The foot's own deformation capacity of block `ls` (0 SLU, 1 SLC, 2 SLD):
// its two directions, as kept beside the block, with the block's flag and
// code of the foot; no section or combination numbers. Nothing when the
// run did not check it (a record of an earlier run).
void CapacitaPiedeColonna(TRisultatiElemento& r, int padre, const checkdata::TColonna& c, int ls, vantor::TNormativa normativa)
{
    using P = checkdata::TColonnaPreFleSLU;
    const auto pf = c.Mat_CA.PreFle(ls);
    if (!pf.Bool(P::EsitoVerificaSlu + SlotCapDefPiedeEseguita))
        return;
    const uint8_t codice = pf.CodiceSlu(SlotCapDefPiedeCodice);
    const int g = r.Aggiungi(padre, "Capacità deformazione", {}, EsitoCodiceGruppo(codice != 0),
                             codice == 0 ? std::string() : DuttMessaggio(codice));
    const auto piede = c.Mat_CA.CapDefPiede(ls);
    const TVoceCordaRis vx = LeggiVoceCordaIn(piede, 0), vy = LeggiVoceCordaIn(piede, DimVoceCordaRis);
    const char* unita = normativa == vantor::TNormativa::DM2018 ? "" : " [rad]";
    const std::string msg = codice == 0 ? std::string() : "Non verificato";
    const int rs = r.Aggiungi(g, "Piede", {}, EsitoCodiceGruppo(codice != 0));
    r.Righe[static_cast<std::size_t>(rs)].Sezione = 1;
    for (int p = 0; p < 2; ++p) {
        const auto& v = p == 0 ? vx : vy;
        const int rd = r.Aggiungi(rs, p == 0 ? "Direzione X" : "Direzione Y", {}, DuttEsitoCorda(v));
        // N kept tension positive, shown compression positive.
        RigheVoceCorda(r, rd, v, false, -1.0, unita, msg);
    }
    DuttEsitoDaiFigli(r, g);
    // The checker's code holds over the factors as printed.
    if (codice != 0)
        r.Righe[static_cast<std::size_t>(g)].Esito = 1;
}

// The confinement record of a shear block (56 bytes): run flag, α, ω_wd,
// μ_ϕ, ν_d, (+20 unused), ε_sd, bc, b0, the two sides R1 and R2 of the
// inequality and their ratio S, the outcome and the message code.
struct TDuttDettagli {
    bool Eseguita = false, Esito = false;
    float Alfa = 0, OmegaWd = 0, MuPhi = 0, NuD = 0, EpsSd = 0, Bc = 0, B0 = 0, R1 = 0, R2 = 0, S = 0;
    int32_t Codice = 0;
};

template <class T>
TDuttDettagli LeggiDuttDettagli(const T& taglio, std::size_t o)
{
    TDuttDettagli d;
    d.Eseguita = taglio.Bool(o);
    d.Alfa = taglio.template Get<float>(o + 4);
    d.OmegaWd = taglio.template Get<float>(o + 8);
    d.MuPhi = taglio.template Get<float>(o + 12);
    d.NuD = taglio.template Get<float>(o + 16);
    d.EpsSd = taglio.template Get<float>(o + 24);
    d.Bc = taglio.template Get<float>(o + 28);
    d.B0 = taglio.template Get<float>(o + 32);
    d.R1 = taglio.template Get<float>(o + 36);
    d.R2 = taglio.template Get<float>(o + 40);
    d.S = taglio.template Get<float>(o + 44);
    d.Esito = taglio.Bool(o + 48);
    d.Codice = taglio.template Get<int32_t>(o + 52);
    return d;
}

int RigheDuttDettagli(TRisultatiElemento& r, int padre, const TDuttDettagli& d)
{
    const int g = r.Aggiungi(padre, "Duttilità (dettagli)", {}, d.Esito ? 0 : 1,
                             d.Esito ? std::string() : DuttMessaggio(d.Codice));
    r.Aggiungi(g, "α", DuttFmt("%9.2f", d.Alfa));
    r.Aggiungi(g, "ω_wd", DuttFmt("%9.2f", d.OmegaWd));
    r.Aggiungi(g, "μ_ϕ", DuttFmt("%9.2f", d.MuPhi));
    r.Aggiungi(g, "υ_d", DuttFmt("%9.3f", d.NuD));
    r.Aggiungi(g, "ε_sd", DuttFmt("%9.4f", d.EpsSd));
    r.Aggiungi(g, "bc", DuttFmt("%9.1f", d.Bc));
    r.Aggiungi(g, "b0", DuttFmt("%9.1f", d.B0));
    return g;
}

} // namespace

void AggiungiCapacitaDeformazioneCampata(TRisultatiElemento& r, int slu, const checkdata::TCampata& c, vantor::TNormativa normativa)
{
    if (!c.Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerFlessione))
        return;
    const auto pf = c.Mat_CA.PreFle(0);
    CapacitaCampata(r, slu, pf, true, normativa, pf.CodiceSlu(1));
}

void AggiungiCapacitaDeformazioneCampataStati(TRisultatiElemento& r, const checkdata::TCampata& c, vantor::TNormativa normativa)
{
    using P = checkdata::TCampataPreFleSLU;
    if (!c.Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerFlessione))
        return;
    const uint8_t codice = c.Mat_CA.PreFle(0).CodiceSlu(1);
    // The collapse block, then the damage block of the residual damage.
    const char* const nomi[3] = {"", "Slc", "Sld res"};
    for (int ls : {1, 2}) {
        const auto pf = c.Mat_CA.PreFle(ls);
        if (!pf.Bool(P::VerCapDefDs))
            continue;
        const int g = DuttGruppo(r, nomi[ls]);
        CapacitaCampata(r, g, pf, true, normativa, codice);
        DuttEsitoDaiFigli(r, g);
    }
    // The chord rotation at yield: the damage limit in the ultimate block,
    // the operational limit in the collapse one (the drift step of the
    // assessment writes them).
    const bool nuova = NormaNuovaDutt(normativa);
    const auto slu = c.Mat_CA.PreFle(0), slc = c.Mat_CA.PreFle(1);
    if (slu.Bool(P::VerCapDefDl)) {
        const int g = DuttGruppo(r, nuova ? "Sld" : "Dl");
        CapacitaCampata(r, g, slu, false, normativa, codice);
        DuttEsitoDaiFigli(r, g);
    } else if (slu.Bool(P::VerCapDefDs) || slc.Bool(P::VerCapDefDs)) {
        // An assessment whose record holds no damage-limit rotation (a run
        // of an earlier version, or the check not asked for): said, and
        // neither passed nor failed.
        const int g = DuttGruppo(r, nuova ? "Sld" : "Dl");
        r.Aggiungi(g, std::string("Capacità deformazione ") + (nuova ? "Sld" : "DL"), "non registrata", -1,
                   "Il record non contiene la verifica della rotazione di snervamento allo stato limite di "
                   "danno (calcolo di una versione precedente o verifica degli elementi non richiesta).");
    }
    if (slc.Bool(P::VerCapDefDl)) {
        const int g = DuttGruppo(r, "Slo");
        CapacitaCampata(r, g, slc, false, normativa, codice);
        DuttEsitoDaiFigli(r, g);
    }
}

void AggiungiCapacitaDeformazioneColonna(TRisultatiElemento& r, int slu, const checkdata::TColonna& c, vantor::TNormativa normativa)
{
    CapacitaColonna(r, slu, c.Mat_CA.PreFle(0), checkdata::TColonnaPreFleSLU::VerCapDefDs, normativa);
    AggiungiCapacitaDeformazionePiede(r, slu, c, 0, normativa);
}

void AggiungiCapacitaDeformazionePiede(TRisultatiElemento& r, int padre, const checkdata::TColonna& c, int ls,
                                       vantor::TNormativa normativa)
{
    if (ls < 0 || ls > 2 || c.Mater != checkdata::MatCA || c.Mat_CA.SezComp)
        return;
    CapacitaPiedeColonna(r, padre, c, ls, normativa);
}

bool CapacitaDeformazionePiedeEseguita(const checkdata::TColonna& c, int ls)
{
    if (ls < 0 || ls > 2 || c.Mater != checkdata::MatCA || c.Mat_CA.SezComp)
        return false;
    return c.Mat_CA.PreFle(ls).Bool(checkdata::TColonnaPreFleSLU::EsitoVerificaSlu + SlotCapDefPiedeEseguita);
}

void AggiungiCapacitaDeformazioneColonnaStati(TRisultatiElemento& r, const checkdata::TColonna& c, vantor::TNormativa normativa)
{
    using P = checkdata::TColonnaPreFleSLU;
    const auto slc = c.Mat_CA.PreFle(1), sld = c.Mat_CA.PreFle(2), slu = c.Mat_CA.PreFle(0);
    // `piede`: the block whose foot's own capacity follows (the ultimate
    // records only), -1 none.
    const auto aggiungi = [&](const char* nome, const auto& pf, std::size_t base, int piede = -1) {
        const bool conPiede = piede >= 0 && CapacitaDeformazionePiedeEseguita(c, piede);
        if (!pf.Bool(base) && !conPiede)
            return;
        const int g = DuttGruppo(r, nome);
        CapacitaColonna(r, g, pf, base, normativa);
        if (conPiede)
            AggiungiCapacitaDeformazionePiede(r, g, c, piede, normativa);
        DuttEsitoDaiFigli(r, g);
    };
    const bool nuova = NormaNuovaDutt(normativa);
    aggiungi("Slc", slc, P::VerCapDefDs, 1);
    // The chord rotation at yield of the damage state: kept in the damage
    // block by the drift step (in the ultimate one by older runs).
    if (sld.Bool(P::VerCapDefDl))
        aggiungi(nuova ? "Sld" : "Dl", sld, P::VerCapDefDl);
    else
        aggiungi(nuova ? "Sld" : "Dl", slu, P::VerCapDefDl);
    aggiungi("Slo", slc, P::VerCapDefDl);
    aggiungi("Sld res", sld, P::VerCapDefDs, 2);
}

void AggiungiDuttilitaDettagliCampata(TRisultatiElemento& r, int padre, const checkdata::TCampata& c)
{
    const auto t = c.Mat_CA.Taglio(0);
    const auto d = LeggiDuttDettagli(t, checkdata::TCampataTaglioSLU::VerDuttilita);
    if (!d.Eseguita)
        return;
    const int g = RigheDuttDettagli(r, padre, d);
    // The two rules the outcome rests on, each with its limit; a record of
    // an earlier version keeps none of them (spacing 0): not shown.
    bool eseguita = false;
    const auto e = LeggiDuttilitaCampataCA(t.data() + checkdata::TCampataTaglioSLU::VerDuttilita, eseguita);
    if (e.Passo > 0) {
        r.Aggiungi(g, "Passo staffe [mm]", DuttFmt("%9.0f", e.Passo), e.PassoOk ? 0 : 1,
                   e.PassoOk ? std::string()
                             : "Passo delle staffe della zona critica oltre il massimo (NTC 2018 §7.4.6.2.1).");
        r.Aggiungi(g, "Passo max [mm]", DuttFmt("%9.0f", e.PassoMax));
        r.Aggiungi(g, "ρ", DuttFmt("%9.4f", e.Rho), e.RhoOk ? 0 : 1,
                   e.RhoOk ? std::string() : "Armatura tesa della sezione d'estremità oltre il massimo per la duttilità.");
        r.Aggiungi(g, "ρ max", DuttFmt("%9.4f", e.RhoMax));
    }
    r.Aggiungi(g, "esito", d.Esito ? "V" : "NV", d.Esito ? 0 : 1, d.Esito ? std::string() : DuttMessaggio(d.Codice));
}

void AggiungiDuttilitaDettagliColonna(TRisultatiElemento& r, int padre, const checkdata::TColonna& c)
{
    if (!c.Mat_CA.V().Bool(checkdata::TColonna_Mat_CA::Verifica_Taglio_Necessaria))
        return;
    const auto t = c.Mat_CA.Taglio(0);
    const auto d = LeggiDuttDettagli(t, checkdata::TColonnaTaglioSLU::VerDuttilita);
    if (!d.Eseguita)
        return;
    const int g = RigheDuttDettagli(r, padre, d);
    r.Aggiungi(g, "R1 (α·ω_wd)", DuttFmt("%9.4f", d.R1));
    r.Aggiungi(g, "R2 (30·μ_ϕ·υ_d·ε_sd·bc/b0-0.035)", DuttFmt("%9.4f", d.R2));
    // The record's outcome decides; a ratio that is not a number is shown
    // "-", one kept at its no-demand value "Non sollecitato", unmarked.
    if (std::isfinite(d.S) && (FattoreSenzaDomanda(d.S) || !d.Esito))
        AggiungiRigaFattoreCodice(r, g, "S", d.S, !d.Esito, DuttMessaggio(d.Codice), "%6.2f");
    else
        r.Aggiungi(g, "S", std::isfinite(d.S) ? FormatoValore("%6.2f", d.S) : std::string("-"), d.Esito ? 0 : 1,
                   DuttMessaggio(d.Codice));
}

} // namespace checks
