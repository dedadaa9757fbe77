// The chord-rotation chapter of the regular RC walls of an existing
// building under seismic assessment: each wall the assessment checked on its
// deformation capacity (Circolare 2019 C8.7.2.3: the drift of the wall
// against θy for the damage limit, ¾θu for life safety, θu for collapse),
// read from the piece entry of the wall's block of the limit state.
#include "report/existing/URelazione_VerifichePGA.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <cstring>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/walls/URelazione_ParetiGenerichePGA.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/members/URelazione_Verifiche_Interno.h"

namespace report {

namespace {

using vantor::Rtf_Fs;
using vantor::Rtf_Ft;

// The wall's block of the set: 0 SLV, 8 SLC, 1 SLD Res; 9 SLO, whose
// rotations the drift check keeps in a place of their own of the collapse
// block.
const checkdata::TPareteReg& BloccoParetePGARel(const checkdata::TParete& p, int s)
{
    return s == 8 || s == 9 ? p.Re_Slc : s == 0 ? p.Re_Slu : p.Re_Sld;
}

// Where a pier's entry keeps the rotation check of set `s`: made, passed,
// base and top.
struct TPostoRotazioneParetePGA {
    std::size_t Eseguita, Esito, Piede, Testa;
};

TPostoRotazioneParetePGA PostoRotazioneParetePGA(int s)
{
    namespace Z = checks::PezzoPareteCA;
    if (s == 9)
        return {Z::RotazioneSloEseguita, Z::RotazioneSloEsito, Z::RotazioneSlo0, Z::RotazioneSlo1};
    return {Z::RotazioneEseguita, Z::RotazioneEsito, Z::Rotazione0, Z::Rotazione1};
}

// How many pier entries of the wall's blocks the run may have filled: the
// wall's piers, at most the block's ten; a record that counts none still
// has its first entry read, where a wall of one pier keeps its rotation.
int PezziParetePGARel(const checkdata::TParete& p)
{
    return std::clamp<int>(p.NumPezzi, 1, 10);
}

// The entry of pier `k` (1-based) of the block that holds its rotations, or
// null when the assessment did not check this pier's chord rotation there.
const uint8_t* VoceRotazioneParetePGA(const checkdata::TParete& p, int s, int k)
{
    if (p.Mater != checkdata::MatCA || p.NewVer || p.FormaGenerica || k < 1 || k > PezziParetePGARel(p))
        return nullptr;
    const auto& b = BloccoParetePGARel(p, s);
    // The operational limit's rotations stand whether or not the collapse
    // check filled the block.
    if (s != 9 && !b.GetBoolean(0))
        return nullptr;
    const uint8_t* e = b.data() + checkdata::TPareteReg::OffSez(k);
    return e[PostoRotazioneParetePGA(s).Eseguita] == 1 ? e : nullptr;
}

// Whether any pier of the wall has its chord rotation checked in block `s`.
bool RotazioneParetePGA(const checkdata::TParete& p, int s)
{
    for (int k = 1; k <= PezziParetePGARel(p); ++k)
        if (VoceRotazioneParetePGA(p, s, k))
            return true;
    return false;
}

float SingleParetePGARel(const uint8_t* e, std::size_t o)
{
    float v;
    std::memcpy(&v, e + o, sizeof v);
    return v;
}

// One end of a wall as the run wrote it: twelve singles.
struct TRotazioneParetePGARel {
    float comb = 0, N = 0, M = 0, domanda = 0, capacita = 0, coef = 0, Lv = 0, Lpl = 0, phiY = 0, phiU = 0,
          thetaY = 0;
};

TRotazioneParetePGARel EstremoParetePGARel(const uint8_t* e, std::size_t base)
{
    TRotazioneParetePGARel v;
    float* campi[11] = {&v.comb, &v.N, &v.M, &v.domanda, &v.capacita, &v.coef, &v.Lv, &v.Lpl, &v.phiY, &v.phiU,
                        &v.thetaY};
    for (std::size_t k = 0; k < 11; ++k)
        *campi[k] = SingleParetePGARel(e, base + 4 * k);
    return v;
}

// A value the run could not compute prints "-", never a number.
std::string NumeroParetePGA(const char* formato, double v)
{
    return std::isfinite(v) ? FormatoRel(formato, v) : "-";
}

std::string IntParetePGA(double v) { return std::isfinite(v) ? InteroVer(v) : "-"; }

// A factor "-" where the check found no demand (stored as the largest
// single) or where it is not a number.
std::string CoeffParetePGA(float s)
{
    if (std::isnan(s) || s > 10000.0f)
        return "-";
    return FormatoRel("%1.2f", s + 0.0);
}

// An end passes on its own factor; the wall passes when the run marked it
// so and each end's factor holds (a factor that is not a number fails).
bool ParetePassataPGA(const uint8_t* e, int s)
{
    const TPostoRotazioneParetePGA o = PostoRotazioneParetePGA(s);
    return e[o.Esito] == 1 && CoeffSoddisfatto(EstremoParetePGARel(e, o.Piede).coef) &&
           CoeffSoddisfatto(EstremoParetePGARel(e, o.Testa).coef);
}

// Which concrete walls of the older kind the file holds: regular ones, and
// generic ones on a printed storey.
struct TFamiglieParetiPGARel {
    bool Regolari = false, Generiche = false;
};

TFamiglieParetiPGARel FamiglieParetiPGARel()
{
    TFamiglieParetiPGARel f;
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica a(checkdata::FilePareti());
    const int64_t nr = checkdata::TParete::FileSize();
    auto p = std::make_unique<checkdata::TParete>();
    for (int64_t i = 0; i < nr; ++i) {
        p->FileRead(i);
        if (p->Mater != checkdata::MatCA || p->NewVer)
            continue;
        if (p->FormaGenerica)
            f.Generiche = f.Generiche || PianoStampato(p->Piano);
        else
            f.Regolari = true;
    }
    return f;
}

} // namespace

void StampaTitoloVerificheParetiPGA(int s, const nubrel::TInputMovra& m)
{
    const char* t = CodiceNormaVer(m) == vantor::TNormativa::Eurocodici ? " Verifiche Pareti DS."
                    : s == 0               ? " Verifiche Pareti SLV."
                    : s == 8               ? " Verifiche Pareti SLC."
                    : s == 1               ? " Verifiche Pareti SLD Res."
                                           : nullptr;
    vantor::IncrementaParagrafo(3);
    const std::string n = vantor::GeneraIndiceParagrafo();
    if (t)
        StampaTitoloParagrafo(n + t);
}

void StampaVerificaParetiPGA(int s, const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(4, " Pareti in C.A.");
    const int id = s == 0 ? 279 : s == 8 ? 1057 : 2063;
    // Records missing or older than the model: one line for the chapter.
    const auto stato = StatoRecordVerifiche(m, ".Pareti");
    if (stato != TStatoRecordVerifiche::Validi) {
        ParagrafoNonVerificato(id, MessaggioRecordVerifiche(stato, "delle pareti"));
        return;
    }
    bool resistenza = false;
    TFamiglieParetiPGARel famiglie;
    try {
        resistenza = ParetiRegolariVerificateRel(s);
        famiglie = FamiglieParetiPGARel();
    } catch (const std::exception&) {
        ParagrafoNonVerificato(id, MessaggioRecordVerifiche(TStatoRecordVerifiche::Danneggiati, "delle pareti"));
        return;
    }
    // Walls of generic shape only: their tables alone, no line about the
    // regular walls the model does not have.
    if (!famiglie.Regolari && famiglie.Generiche) {
        RigaPVer("Qui di seguito vengono tabellati i risultati delle verifiche delle pareti della struttura:");
        RigaVuota();
        StampaVerificaParetiGenerichePGA(s, m, StampaTabulati);
        return;
    }
    const int n = ++NumeroTabella;
    if (resistenza) {
        RigaPVer("Qui di seguito vengono tabellati i risultati delle verifiche delle pareti della struttura:");
        RigaVuota();
        // The main report of a document list refers to the listing's
        // tables, labelled there whatever the rows.
        StampaTitoloParagrafoNumerato(5, " Verifica a Flessione Composta" + SuffissoVerifichePGA(m, s, false));
        if (StampaTabulati)
            StampaTabellaFlessioneParetiRegolari(s, std::to_string(n) + ".I", m);
        else
            vantor::StampaCr3("Vedi tabella " + std::to_string(n) + ".I");
        RigaVuota(2);
        StampaTitoloParagrafoNumerato(5, " Verifica a Taglio" + SuffissoVerifichePGA(m, s, true));
        if (StampaTabulati)
            StampaTabellaTaglioParetiRegolari(s, std::to_string(n) + ".II", m);
        else
            vantor::StampaCr3("Vedi tabella " + std::to_string(n) + ".II");
        RigaVuota(2);
    } else {
        ParagrafoNonVerificato(id, "Nessuna parete in C.A. verificata a flessione e taglio per questo stato limite.");
    }
    StampaCapacitaDeformazioneParetiTabella(s, m, std::to_string(n) + (resistenza ? ".III" : ".I"));
    if (famiglie.Generiche)
        StampaVerificaParetiGenerichePGA(s, m, StampaTabulati);
}

namespace {

// The chord-rotation table of the regular walls of block `s` under the
// heading `titolo` of level `livello`; `id` the paragraph named when it has
// nothing.
void TabellaCapacitaDeformazioneParetiPGA(int s, const nubrel::TInputMovra& m, std::string etichetta, int id,
                                          const std::string& titolo, int livello)
{
    const TPostoRotazioneParetePGA posto = PostoRotazioneParetePGA(s);
    StampaTitoloParagrafoNumerato(livello, titolo);
    const bool utilizzabili = RecordCapitoloUtilizzabili(
        m, id, ".Pareti", "delle pareti",
        "Nessuna parete in C.A. verificata in capacità di deformazione per questo stato limite.", [&] {
            return QualcheRecordVer<checkdata::TParete>([&](const auto& p) {
                return RotazioneParetePGA(p, s);
            });
        });
    if (!utilizzabili)
        return;
    // Without a label of the chapter's, the table takes the next number
    // (none when its records hold no check).
    if (etichetta.empty())
        etichetta = std::to_string(++NumeroTabella) + ".I";
    // The listing labels the table whatever the rows: the main report of a
    // document list refers to it.
    if (!StampaTabulati) {
        vantor::StampaCr3("Vedi tabella " + etichetta);
        RigaVuota(2);
        return;
    }
    const std::string q = Rtf_Fs + "q" + Rtf_Ft, F = Rtf_Fs + "F" + Rtf_Ft;
    RigaPVer("Parete\t\t: numero della parete;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene la parete;");
    RigaPVer("Fili\t\t: fili fissi ai quali appartiene la parete;");
    RigaPVer("Maschio\t\t: numero identificativo dei maschi murari di ogni parete;");
    RigaPVer("Pos.\t\t: sezione di estremità della parete (Testa, Piede);");
    RigaPVer("Num. CC\t: numero della combinazione di carico che governa la verifica;");
    RigaPVer("Nsd\t\t: Sforzo Normale Sollecitante (positivo di compressione);");
    RigaPVer("Msd\t\t: Momento Flettente nel piano della parete;");
    RigaPVer("Lv\t\t: luce di taglio;");
    RigaPVer("L_pl\t\t: lunghezza di cerniera plastica;");
    RigaRVer(F + "y\t\t: curvatura a snervamento;");
    RigaRVer(F + "u\t\t: curvatura ultima;");
    RigaRVer(q + "y\t\t\t: capacità di rotazione totale rispetto alla corda a snervamento;");
    RigaPVer("Domanda\t: domanda di rotazione (spostamento d'interpiano della parete sulla sua altezza);");
    if (s == 1 || s == 9)
        RigaRVer("Capacità\t\t: capacità di rotazione rispetto alla corda a snervamento (" + q + "y);");
    else if (s == 8)
        RigaRVer("Capacità\t\t: capacità di rotazione rispetto alla corda in condizioni di collasso (" + q + "u);");
    else
        RigaRVer("Capacità\t\t: 3/4 della capacità di rotazione rispetto alla corda in condizioni di collasso (" + q +
                 "u);");
    RigaPVer("S\t\t: coefficiente di sicurezza (Capacità / Domanda);");
    LegendaEsitoRel();
    RigaVuota();
    vantor::StampaCr3("Tabella " + etichetta);
    constexpr int nc = 17;
    const int w[nc] = {600, 700, 600, 650, 550, 550, 800, 900, 650, 650, 950, 950, 900, 900, 900, 750, 550};
    const std::string t[nc] = {"Parete",      "Imp.",         "Fili",          "Maschio",       "Pos.",
                               "Num. CC",
                               "Nsd [daN]",   "Msd [daNm]",   "Lv [cm]",       "L_pl [cm]",     F + "y [rad/cm]",
                               F + "u [rad/cm]", q + "y [rad]", "Domanda [rad]", "Capacità [rad]", "S",
                               "Esito"};
    std::vector<TColonnaRel> colonne;
    for (int c = 0; c < nc; ++c)
        colonne.push_back({t[c], "", w[c]});
    int controllate = 0, nonVerificate = 0;
    {
        TTabellaRel tab(std::move(colonne));
        tab.Apri();
        CartellaRecordRelazione();
        checkdata::TAperturaAutomatica apertura(checkdata::FilePareti());
        const int64_t nr = checkdata::TParete::FileSize();
        auto p = std::make_unique<checkdata::TParete>();
        for (int64_t i = 0; i < nr; ++i) {
            p->FileRead(i);
            if (!PianoStampato(p->Piano) || !RotazioneParetePGA(*p, s))
                continue;
            // The wall passes when every pier checked passes.
            bool passata = true;
            for (int k = 1; k <= PezziParetePGARel(*p); ++k)
                if (const uint8_t* e = VoceRotazioneParetePGA(*p, s, k))
                    passata = passata && ParetePassataPGA(e, s);
            ++controllate;
            nonVerificate += passata ? 0 : 1;
            if (!FiltroEsitoElemento(passata))
                continue;
            // The wall's number, storey and grid lines in its first row only.
            std::vector<TCellaRel> testa = {TCellaRel::Intero(i + 1), NomePianoVer(m, p->Piano),
                                            FormatoRel("%d, %d", p->Ni, p->Nf)};
            for (int k = 1; k <= PezziParetePGARel(*p); ++k) {
                const uint8_t* e = VoceRotazioneParetePGA(*p, s, k);
                if (e == nullptr)
                    continue;
                // The top first, as the columns' tables; the pier's number
                // in its top row.
                for (int r = 0; r < 2; ++r) {
                    const TRotazioneParetePGARel v = EstremoParetePGARel(e, r == 0 ? posto.Testa : posto.Piede);
                    // No ultimate curvature: the capacity came without the
                    // hinge quantities.
                    const bool curvature = v.phiU > 1e-20f;
                    std::vector<TCellaRel> riga = testa;
                    riga.insert(riga.end(),
                                {r == 0 ? TCellaRel::Intero(k) : TCellaRel(), r == 0 ? "Testa" : "Piede",
                                 v.comb >= 1 && std::isfinite(v.comb) ? TCellaRel::Intero(std::lround(v.comb))
                                                                      : TCellaRel::NonApplicabile(),
                                 IntParetePGA(v.N), IntParetePGA(v.M / 100.0), IntParetePGA(v.Lv),
                                 curvature ? IntParetePGA(v.Lpl) : "-",
                                 curvature ? NumeroParetePGA("%1.3e", v.phiY) : "-",
                                 curvature ? NumeroParetePGA("%1.3e", v.phiU) : "-",
                                 NumeroParetePGA("%1.5f", v.thetaY), NumeroParetePGA("%1.5f", v.domanda),
                                 NumeroParetePGA("%1.5f", v.capacita), CoeffParetePGA(v.coef),
                                 TCellaRel::Esito(EsitoCoefficienteRel(v.coef))});
                    tab.Riga(riga);
                    testa.assign(3, TCellaRel());
                }
            }
        }
    }
    RigaVuota();
    StampaRigaFormattata("Pareti controllate in capacità di deformazione: " + std::to_string(controllate) +
                             ", di cui NON VERIFICATE: " + std::to_string(nonVerificate) + ".",
                         false, 3);
    RigaVuota(2);
}

} // namespace

void StampaCapacitaDeformazioneParetiTabella(int s, const nubrel::TInputMovra& m, const std::string& etichetta)
{
    TabellaCapacitaDeformazioneParetiPGA(s, m, etichetta, s == 0 ? 279 : s == 8 ? 1057 : 2063,
                                         TitoloCapacitaDeformazionePGA(m, s), 5);
}

void StampaCapacitaDeformazionePareti(int s, const nubrel::TInputMovra& m)
{
    if (s != 1 && s != 9)
        return;
    const bool slo = s == 9;
    const std::string sl = slo ? "SLO" : CodiceNormaVer(m) == vantor::TNormativa::Eurocodici ? "DL" : "SLD";
    const int id = slo ? 1078 : 171;
    // Beside the members' chapters of the state, one level below its heading.
    StampaTitoloParagrafoNumerato(3, " Verifica Pareti C.A. - " + TestoCapacitaPGARelazione(m, sl, slo ? 3 : 1));
    RigaPVer("Qui di seguito vengono tabellati i risultati delle verifiche delle pareti della struttura:");
    RigaVuota();
    // Which walls the records hold; records missing, older than the model
    // or unreadable: the table below says so in its one line.
    bool validi = StatoRecordVerifiche(m, ".Pareti") == TStatoRecordVerifiche::Validi;
    TFamiglieParetiPGARel famiglie;
    if (validi) {
        try {
            famiglie = FamiglieParetiPGARel();
        } catch (const std::exception&) {
            validi = false;
        }
    }
    // The drift check of the step writes each wall's θy check into the
    // wall's damage block, the one the resistance side at SLD fills too
    // (the operational limit's into its own place of the collapse block).
    // Walls of generic shape only: their tables alone.
    if (!validi || famiglie.Regolari || !famiglie.Generiche)
        TabellaCapacitaDeformazioneParetiPGA(s, m, {}, id,
                                             " Verifiche Capacità Deformazione", 4);
    if (!validi || !famiglie.Generiche)
        return;
    // Then the walls of generic shape, checked by the same pass at the
    // damage limit; at the operational one no check of theirs runs (their
    // blocks hold the strength checks of the other limit states): said
    // rather than shown under a heading not theirs.
    if (slo) {
        RigaPVer("Pareti generiche in C.A.: nessuna verifica allo stato limite SLO (le verifiche delle pareti "
                 "generiche sono riportate negli stati limite SLV, SLC e SLD).");
        RigaVuota(2);
        return;
    }
    StampaVerificaParetiGenerichePGADanno(s, m, StampaTabulati);
}

} // namespace report
