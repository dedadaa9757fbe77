#include "report/members/URelazione_Verifiche.h"
#include "report/members/URelazione_Verifiche_Interno.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UBloccoStaffe.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/contract/UMessaggiVerifica.h"
#include "checks/members/UVerificaCampataCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/USchemaParagrafi.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/members/URelazione_VerificheAcciaioLegno.h"
#include "report/members/URelazione_VerificheTravi.h"
#include "report/members/URelazione_VerificheNodi.h"
#include "report/members/URelazione_VerifichePilastri.h"

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace fs = std::filesystem;

namespace report {

namespace {

using vantor::Rtf_Fs;
using vantor::Rtf_Ft;
using vantor::Rtf_I0;
using vantor::Rtf_I1;
using vantor::Rtf_P0;
using vantor::Rtf_P1;

} // namespace

// A whole number as printed: a value that rounds to zero prints "0", never
// "-0".
std::string InteroVer(double v) { return SenzaSegnoZeroRel(FormatoRel("%1.0f", v)); }

bool ProgettoNuovoVer(const nubrel::TInputMovra& m)
{
    return m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento == nubrel::TTipoCalcoloIndicatore::Progetto;
}

vantor::TNormativa CodiceNormaVer(const nubrel::TInputMovra& m)
{
    return m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
}

float FloatRecordVer(const uint8_t* b, std::size_t off)
{
    float v;
    std::memcpy(&v, b + off, sizeof v);
    return v;
}

int32_t InteroRecordVer(const uint8_t* b, std::size_t off)
{
    int32_t v;
    std::memcpy(&v, b + off, sizeof v);
    return v;
}

std::string CoeffTabellaVer(float s)
{
    if (std::isnan(s) || s > 10000.0f)
        return "-";
    return FormatoRel("%f", s + 0.0);
}

void ImpostaTabellaGruppiVer(TTabellaRel& tab, int colonne, const int* unione, const std::string* gruppo)
{
    std::vector<std::string> g(gruppo, gruppo + colonne);
    std::vector<bool> u;
    for (int c = 0; c < colonne; ++c)
        u.push_back(unione[c] != 0);
    tab.Gruppi(std::move(g), std::move(u));
}

std::vector<TColonnaRel> ColonneGruppiVer(int colonne, const int* larghezze, const std::string* titoli)
{
    std::vector<TColonnaRel> c;
    for (int k = 0; k < colonne; ++k)
        c.push_back({titoli[k], "", larghezze[k]});
    return c;
}

// The checkers' rule, kept in one place by the table helper.
bool CoeffSoddisfatto(float s) { return EsitoCoefficienteRel(s) == TEsitoRel::Superata; }

// The combination index as printed: 1-based, "G" for the combinations
// added for capacity design after the code's and the user's.
std::string CombinazioneVer(const nubrel::TInputMovra& m, int32_t c)
{
    const int nf = m.DatiGenModello.GetNumCombinazioniFisse(0);
    const int nu = m.DatiGenModello.getNumCombinazioniUtente(0);
    return FormatoRel("%d", c + 1) + (c + 1 > nf + nu ? "G" : "");
}

struct TDeformazioniClsVer {
    float ec2 = 0, ecu2 = 0;
};

TDeformazioniClsVer DeformazioniClsVer(const nubrel::TInputMovra& m, int tipologia)
{
    TDeformazioniClsVer d;
    if (!EditorMaterialiRel || tipologia < 1 || tipologia > m.EditorTipologie.numTipologie())
        return d;
    vantor2::TSezione s;
    m.EditorTipologie.getTipologia(tipologia, s);
    if (s.NumMateriale >= 1 && s.NumMateriale <= vantor2::NumMaterialiPerTipo) {
        const auto& c = EditorMaterialiRel->Cls(s.NumMateriale);
        d.ec2 = c.epsC2;
        d.ecu2 = c.epsCu;
    }
    return d;
}

std::string NomePianoVer(const nubrel::TInputMovra& m, int piano) { return m.DatiGenModello.getNomePiano(piano); }

void RigaPVer(const std::string& t) { StampaRigaFormattata(t, false, 3); }
void RigaRVer(const std::string& t) { StampaRigaRtfTabulata(t); }

namespace {

void NotaIncrementoVer(const nubrel::TInputMovra& m)
{
    const vantor::TNormativa n = CodiceNormaVer(m);
    if (n == vantor::TNormativa::DM2008)
        vantor::StampaCr3("* Sollecitazioni incrementate del 30% nel rispetto del punto 7.8.4 del D.M. 14/01/2008. Il "
                          "dato tra parentesi è quello ricavato dall’analisi della struttura.");
    else if (n == vantor::TNormativa::DM2018)
        vantor::StampaCr3("* Sollecitazioni incrementate del 30% nel rispetto del punto 7.8.5 del D.M. 17/01/2018. Il "
                          "dato tra parentesi è quello ricavato dall’analisi della struttura.");
}

// Before a table of records: the records must be there and belong to the
// model as it is. Otherwise one line says why, the paragraph is listed
// among the skipped ones, and no table is written.
// Whether any record holds the check a table shows: 0 column bending,
// 1 column shear, 2 span bending, 3 span shear and torsion; spans of the
// foundation family (shape 'F') or of the elevation one.
// The check on the seismic combinations alone ran for a shear block: its
// least ratio is stored (0 when it did not run).
template <class TBlocco>
bool TaglioCiclicoEseguitoVer(const TBlocco& t)
{
    return t.Bool(TBlocco::Eseguita) && t.template Get<float>(TBlocco::CoefSicTaglio_Sis) > 0.0f;
}

// A span's shear block holds the damage-limit shear (`ciclico`: the one on
// the damage limit state's seismic combinations alone): its SLD checks ran
// and its first stirrup block carries that check's values (a record
// written before the check stored them holds zeros there).
bool TaglioSldEseguitoVer(const checkdata::TCampata& c, bool ciclico)
{
    using T = checkdata::TCampataTaglioSLU;
    const auto t = c.Mat_CA.Taglio(0);
    if (!t.Bool(T::Eseguita) || !c.Mat_CA.PreFle(0).Bool(checkdata::TCampataPreFleSLU::EsitoVerificaSlu + 65))
        return false;
    const auto st = checkdata::TStaffature::Leggi(t.data() + T::Staffe);
    if (st.NumBlocchi <= 0)
        return false;
    float v;
    std::memcpy(&v, st.Sect[0].data() + (ciclico ? 166 : 182), sizeof v);
    return ciclico ? v > 0.0f : v >= 1.0f;
}

// Kinds: 0 column bending, 1 column shear, 2 span bending, 3 span shear,
// 4 column shear on the seismic combinations alone, 5 the same of spans,
// 6 span shear at the damage limit state, 7 the same on its seismic
// combinations alone.
bool EsisteVerificaEseguitaVer(int genere, bool fondazione)
{
    CartellaRecordRelazione();
    if (genere <= 1 || genere == 4) {
        checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
        const int64_t n = checkdata::TColonna::FileSize();
        auto c = std::make_unique<checkdata::TColonna>();
        for (int64_t i = 0; i < n; ++i) {
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || c->Mat_CA.SezComp)
                continue;
            if (genere == 4 ? TaglioCiclicoEseguitoVer(c->Mat_CA.Taglio(0))
                : genere == 0 ? c->Mat_CA.PreFle(0).Bool(checkdata::TColonnaPreFleSLU::Eseguita)
                              : c->Mat_CA.Taglio(0).Bool(checkdata::TColonnaTaglioSLU::Eseguita))
                return true;
        }
        return false;
    }
    checkdata::TAperturaAutomatica apertura(checkdata::FileCampate());
    const int64_t n = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < n; ++i) {
        c->FileRead(i);
        if (c->Mater != checkdata::MatCA || (FormaTipologia(c->Forma) == TFormaTipologia::Fondazione) != fondazione ||
            c->ePremoTbs())
            continue;
        if (genere == 6 || genere == 7) {
            if (TaglioSldEseguitoVer(*c, genere == 7))
                return true;
            continue;
        }
        if (genere == 5 ? TaglioCiclicoEseguitoVer(c->Mat_CA.Taglio(0))
            : genere == 2 ? SpanFlessioneElencataVer(*c, fondazione, false)
                          : c->Mat_CA.Taglio(0).Bool(checkdata::TCampataTaglioSLU::Eseguita))
            return true;
    }
    return false;
}

bool RecordUtilizzabiliVer(const nubrel::TInputMovra& m, const std::string& suffisso, const std::string& elementi,
                           int id, int genere, bool fondazione = false)
{
    auto stato = StatoRecordVerifiche(m, suffisso);
    // Records where no element holds this check: nothing was checked.
    if (stato == TStatoRecordVerifiche::Validi && !EsisteVerificaEseguitaVer(genere, fondazione))
        stato = TStatoRecordVerifiche::Mancanti;
    if (stato == TStatoRecordVerifiche::Validi)
        return true;
    const std::string msg = MessaggioRecordVerifiche(stato, elementi);
    ParagrafoNonVerificato(id, msg);
    return false;
}

// --- column tables ---------------------------------------------------------

} // namespace

void LegendaFlessionePilastriVer(const nubrel::TInputMovra& m)
{
    const bool nuovo = ProgettoNuovoVer(m);
    RigaRVer("Pilastro\t\t: numerazione del pilastro " + Rtf_I1 + "(interna alla relazione di calcolo)" + Rtf_I0 + ";");
    RigaPVer("Asta\t\t: numerazione interna dell’asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaRVer("Filo\t\t: filo fisso dell’asta considerata " + Rtf_I1 +
             "(numerazione corrispondente con elaborati grafici esecutivi)" + Rtf_I0 + ";");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaRVer(Rtf_Fs + "e" + Rtf_Ft + "c2\t\t: deformazione di contrazione del calcestruzzo al raggiungimento della "
                                     "massima tensione;");
    RigaRVer(Rtf_Fs + "e" + Rtf_Ft + "cu2\t\t: deformazione ultima di contrazione del calcestruzzo;");
    RigaPVer("Pos.\t\t: Posizione misurata lungo l’asse dell’asta");
    RigaPVer("Cop\t\t: distanza tra la superficie esterna dell’armatura più prossima alla superficie del calcestruzzo "
             "e la superficie");
    RigaPVer("\t\t  stessa del calcestruzzo;");
    RigaRVer("A" + Rtf_P1 + "sn" + Rtf_P0 + "\t\t: valore dell’area dell’acciaio strettamente necessaria;");
    RigaVuota();
    RigaPVer("CdC\t\t: indice della combinazione di carico più gravosa (\"G\" è relativa alle combinazioni "
             "aggiuntive per la");
    RigaPVer("\t\t  gerarchia di resistenza)");
    const std::string fine = nuovo ? "" : ";";
    RigaRVer("Azioni Sollecitanti:");
    RigaRVer("\tN" + Rtf_P1 + "Sd" + Rtf_P0 + "\t\t: Sforzo Normale Sollecitante" + std::string(SegnoSforzoNormaleVer) + ";");
    RigaRVer("\tM" + Rtf_P1 + "SdXZ" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Z sollecitante di calcolo" + fine);
    RigaRVer("\tM" + Rtf_P1 + "SdXY" + Rtf_P0 + "\t: valore del Momento Flettente X-Y sollecitante di calcolo" + fine);
    RigaVuota();
    RigaRVer(Rtf_Fs + "e" + Rtf_Ft + "cls\t\t: deformazione massima del calcestruzzo compresso");
    RigaRVer(Rtf_Fs + "e" + Rtf_Ft + "acc\t\t: deformazione massima dell’armatura tesa");
    RigaVuota();
    RigaRVer("Azioni Resistenti:");
    RigaRVer("\tN" + Rtf_P1 + "Rd" + Rtf_P0 + "\t\t: Sforzo Normale Resistente" + std::string(SegnoSforzoNormaleVer) + ";");
    RigaRVer("\tM" + Rtf_P1 + "RdXZ" + Rtf_P0 + "\t: valore del Momento Flettente X-Z resistente di calcolo;");
    RigaRVer("\tM" + Rtf_P1 + "RdXY" + Rtf_P0 + "\t: valore del Momento Flettente X-Y resistente di calcolo;");
    RigaVuota();
    RigaPVer("C\t\t: campo di rottura");
    RigaPVer("S\t\t: valore del coefficiente di sicurezza minimo della sezione;");
    LegendaEsitoRel();
    RigaVuota();
}


namespace {

// The bending table of the concrete columns.
std::vector<TColonnaRel> ColonneFlessionePilastriVer()
{
    const std::string e = Rtf_Fs + "e" + Rtf_Ft;
    return {{"Pilastro", "", 550},   {"Asta", "", 550},        {"Imp.", "", 500},       {"Filo", "", 400},
            {"Tipo Sez.", "", 380},  {e + "c2", "‰", 350},     {e + "cu2", "‰", 350},   {"Pos.", "", 450},
            {"Cop", "cm", 400},      {"Asn", "cm²", 470},      {"CdC", "", 400},        {"Nsd", "daN", 520},
            {"Msdxz", "daNm", 540},  {"Msdxy", "daNm", 540},   {e + "cls", "‰", 350},   {e + "acc", "‰", 350},
            {"Nrd", "daN", 520},     {"Mrdxz", "daNm", 540},   {"Mrdxy", "daNm", 540},  {"C", "", 250},
            {"S", "", 350},          {"Esito", "", 420}};
}

// The shear tables of the concrete columns.
std::vector<TColonnaRel> ColonneTaglioPilastriVer()
{
    return {{"Pilastro", "", 650},
            {"Asta", "", 480},
            {"Imp.", "", 600},
            {"Filo", "", 500},
            {"Tipo Sez.", "", 500},
            {"Blocco", "", 600},
            {"Cop", "cm", 500},
            {"cot(" + Rtf_Fs + "q" + Rtf_Ft + ")", "", 500},
            {"Vsdxy", "daN", 750},
            {"Vsdxz", "daN", 750},
            {"Vrdxy", "daN", 850},
            {"Vrdxz", "daN", 850},
            {Rtf_Fs + "f" + Rtf_Ft, "mm", 650},
            {"Nbr_X", "", 500},
            {"Nbr_Y", "", 500},
            {"DStaffe", "cm", 500},
            {"Ltr", "cm", 500},
            {"S" + Rtf_P1 + "XY" + Rtf_P0, "", 500},
            {"S" + Rtf_P1 + "XZ" + Rtf_P0, "", 500},
            {"Esito", "", 500}};
}

// The acting value, with the analysis value in brackets when the stored one
// carries the 30% increase of a storey built over an existing one.
std::string ValoreAgenteVer(float v, bool incrementato, const char* formatoParentesi, bool& segnato)
{
    if (!incrementato)
        return InteroVer(v);
    segnato = true;
    return FormatoRel(formatoParentesi, v + 0.0, v / 1.3 + 0.0);
}

// Rows of one column in the bending table. Record entries: 0 the foot
// (abscissa 0), 1 the governing intermediate section, 2 the head; printed
// from the head down. The record, not the preferences of the moment, tells
// which sections the check computed: an intermediate section it checked
// may govern and is shown, one it left out (and the second direction of a
// biaxial check) holds no result and is not printed as a failed section.
void RigheFlessionePilastroVer(TTabellaRel& tab, std::vector<TCellaRel> testa, const nubrel::TInputMovra& m,
                               const checkdata::TColonna& c, bool& incrementati, int& righe)
{
    using P = checkdata::TColonnaPreFleSLU;
    const auto pf = c.Mat_CA.PreFle(0);
    // A column whose bending check was not run has no results to show: its
    // empty entries would read as failed sections.
    if (!pf.Bool(P::Eseguita))
        return;
    const auto d = DeformazioniClsVer(m, c.Tipologia);
    testa.push_back(TCellaRel::Numero(d.ec2, "%1.2f"));
    testa.push_back(TCellaRel::Numero(d.ecu2, "%1.2f"));
    const bool rettangolare = FormaTipologia(c.Forma) == TFormaTipologia::Rettangolare;
    const int ordine[3] = {2, 1, 0};
    const char* posizioni[3] = {"Testa", "Mezzeria", "Piede"};
    for (int k = 0; k < 3; ++k) {
        const std::size_t e = static_cast<std::size_t>(ordine[k]);
        if (k == 1 && !pf.SezioneScritta(P::ValResSezTrave, 1))
            continue;
        const std::size_t ox = P::ValResSezTrave + 140 * e, oy = P::ValResSezTraveY + 140 * e;
        const float s = pf.Get<float>(ox + 24);
        if (!FiltroEsitoElemento(EsitoCoefficienteRel(s) == TEsitoRel::Superata))
            continue;
        const bool piede = e == 0 && c.AmplSollSovrElev;
        auto riga = [&](std::vector<TCellaRel> r, std::size_t o, std::size_t offComb) {
            const float so = pf.Get<float>(o + 24);
            r.insert(r.end(), {TCellaRel::Numero(c.Cop, "%1.1f"), TCellaRel::Numero(pf.Get<float>(o + 36), "%1.1f"),
                               CombinazioneVer(m, pf.Get<int32_t>(o + offComb)),
                               ValoreAgenteVer(pf.Get<float>(o + 0), piede, "%1.0f (%1.0f)*", incrementati),
                               ValoreAgenteVer(pf.Get<float>(o + 4) / 100.0f, piede, "%1.0f (%1.0f)*", incrementati),
                               ValoreAgenteVer(pf.Get<float>(o + 8) / 100.0f, piede, "%1.0f (%1.0f)*", incrementati),
                               TCellaRel::Numero(pf.Get<float>(o + 48)), TCellaRel::Numero(pf.Get<float>(o + 52)),
                               InteroVer(pf.Get<float>(o + 12)), InteroVer(pf.Get<float>(o + 16) / 100.0f),
                               InteroVer(pf.Get<float>(o + 20) / 100.0f), TCellaRel::Intero(pf.Get<int32_t>(o + 28)),
                               TCellaRel::Numero(so), TCellaRel::Esito(EsitoCoefficienteRel(so))});
            tab.Riga(r);
            ++righe;
        };
        std::vector<TCellaRel> r = testa;
        r.emplace_back(posizioni[k]);
        riga(r, ox, 56);
        testa.assign(7, TCellaRel());
        if (rettangolare && c.Mat_CA.FlessioneRetta() && pf.SezioneScritta(P::ValResSezTraveY, ordine[k]))
            riga(std::vector<TCellaRel>(8), oy, 60);
    }
}

void RigheTaglioPilastroVer(TTabellaRel& tab, std::vector<TCellaRel> testa, const checkdata::TColonna& c,
                            bool& incrementati, int& righe, bool ciclico = false)
{
    using T = checkdata::TColonnaTaglioSLU;
    const auto t = c.Mat_CA.Taglio(0);
    if (!t.Bool(T::Eseguita) || (ciclico && !TaglioCiclicoEseguitoVer(t)))
        return;
    const auto st = checkdata::TStaffature::Leggi(t.data() + T::Staffe);
    const bool passato = t.B(ciclico ? T::EsitoVerificaTaglio_Sis : T::EsitoVerificaTaglio) == 0;
    if (st.NumBlocchi == 0) {
        if (!FiltroEsitoElemento(false))
            return;
        testa.emplace_back("Verifica a taglio non necessaria!");
        std::vector<bool> unione(20, false);
        for (std::size_t k = 5; k < 19; ++k)
            unione[k] = true;
        tab.Riga(testa, unione, true);
        ++righe;
        return;
    }
    if (!FiltroEsitoElemento(passato))
        return;
    for (int k = 1; k <= std::min(st.NumBlocchi, 3); ++k) {
        const auto b = checkdata::TBloccoStaffe::Leggi(st.Sect[static_cast<std::size_t>(k - 1)].data());
        const auto v = b.Verifica(false, ciclico);
        const float sxy = v.CoefSicXY, sxz = v.CoefSicXZ;
        std::vector<TCellaRel> r = testa;
        r.insert(r.end(),
                 {TCellaRel::Intero(k), TCellaRel::Numero(c.Cop, "%1.1f"), TCellaRel::Numero(b.CotTeta, "%1.1f"),
                  ValoreAgenteVer(v.VSdXY / 10.0f, c.AmplSollSovrElev, "%1.0f (%.2f)*", incrementati),
                  ValoreAgenteVer(v.VSdXZ / 10.0f, c.AmplSollSovrElev, "%1.0f (%.2f)*", incrementati),
                  st.CalcoloX ? InteroVer(v.VRdXY / 10.0f) : "-", st.CalcoloZ ? InteroVer(v.VRdXZ / 10.0f) : "-",
                  TCellaRel::Intero(st.Dia), TCellaRel::Intero(st.NumBracci), TCellaRel::Intero(st.NumBracciY),
                  InteroVer(b.InterasseStaffe / 10.0f), InteroVer(st.LunghezzaTratto(k) / 10.0f),
                  sxy < 100000.0f ? TCellaRel::Numero(sxy) : TCellaRel::NonApplicabile(),
                  sxz < 100000.0f ? TCellaRel::Numero(sxz) : TCellaRel::NonApplicabile(),
                  TCellaRel::Esito(EsitoInsiemeRel({EsitoCoefficienteRel(sxy), EsitoCoefficienteRel(sxz)}))});
        tab.Riga(r);
        testa.assign(5, TCellaRel());
        ++righe;
    }
}

// Paragraph heading with the numbering of `livello`.
std::string SiglaUltimoVer(const nubrel::TInputMovra& m) { return CodiceNormaVer(m) == vantor::TNormativa::Eurocodici ? "SLU" : "SLV"; }

} // namespace

void LegendaTaglioPilastri(bool ciclico)
{
    RigaPVer("Pilastro\t\t: numerazione interna del pilastro;");
    RigaPVer("Asta\t\t: numerazione interna dell’asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPVer("Filo\t\t: filo fisso al quale appartiene l’asta considerata;");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaPVer("Blocco:");
    RigaPVer("\t1\t: tratto (iniziale) nel quale le staffe vengono mantenute costanti;");
    RigaPVer("\t2\t: tratto (mediano) nel quale le staffe vengono mantenute costanti;");
    RigaPVer("\t3\t: tratto (finale) nel quale le staffe vengono mantenute costanti;");
    RigaPVer("Cop\t\t: distanza tra la superficie esterna dell’armatura più prossima alla superficie del calcestruzzo "
             "e la superficie");
    RigaPVer("\t\t  stessa del calcestruzzo;");
    RigaRVer("cot(" + Rtf_Fs + "q" + Rtf_Ft + ")\t\t: cotangente dell’angolo " + Rtf_Fs + "q" + Rtf_Ft + ";");
    RigaVuota();
    RigaRVer("Tagli Sollecitanti:");
    const std::string sd = ciclico ? " (solo combinazioni sismiche);" : ";";
    RigaRVer("\tV" + Rtf_P1 + "SdXZ" + Rtf_P0 + "\t\t: valore del Taglio X-Z sollecitante di calcolo" + sd);
    RigaRVer("\tV" + Rtf_P1 + "SdXY" + Rtf_P0 + "\t\t: valore del Taglio X-Y sollecitante di calcolo" + sd);
    RigaRVer("Tagli Resistenti:");
    const std::string rd = ciclico ? "resistente in condizioni cicliche;" : "resistente di calcolo;";
    RigaRVer("\tV" + Rtf_P1 + "RdXZ" + Rtf_P0 + "\t\t: valore del Taglio X-Z " + rd);
    RigaRVer("\tV" + Rtf_P1 + "RdXY" + Rtf_P0 + "\t\t: valore del Taglio X-Y " + rd);
    if (ciclico) {
        RigaPVer("\t\t  La resistenza in condizioni cicliche è valutata dai contributi dello sforzo normale, del "
                 "calcestruzzo e");
        RigaPVer("\t\t  delle staffe, ridotti in funzione della domanda di duttilità (Circolare 2019 C8.7.2.3.5);");
    }
    RigaRVer(Rtf_Fs + "f" + Rtf_Ft + "\t\t\t: diametro della staffa;");
    RigaRVer("Nbr_X\t\t: numero di bracci di cui è composta la staffa in direzione X;");
    RigaRVer("Nbr_Y\t\t: numero di bracci di cui è composta la staffa in direzione Y;");
    RigaRVer("D" + Rtf_P1 + "Staffe" + Rtf_P0 + "\t\t: interasse tra le staffe;");
    RigaRVer("L" + Rtf_P1 + "TR" + Rtf_P0 + "\t\t: lunghezza dei tratti per cui si ha D" + Rtf_P1 + "Staffe" + Rtf_P0 +
             ";");
    RigaRVer("S" + Rtf_P1 + "XY" + Rtf_P0 + "\t\t: coefficiente di sicurezza relativo a V" + Rtf_P1 + "SdXY" + Rtf_P0);
    RigaRVer("S" + Rtf_P1 + "XZ" + Rtf_P0 + "\t\t: coefficiente di sicurezza relativo a V" + Rtf_P1 + "SdXZ" + Rtf_P0);
    LegendaEsitoRel();
    RigaVuota();
}

// ---------------------------------------------------------------------------

void StampaTitoloVerificaAste() { StampaTitoloParagrafoNumerato(2, " Verifica Aste."); }

void StampaTitoloPilastri(const nubrel::TInputMovra& m) { StampaTitoloParagrafoNumerato(ProgettoNuovoVer(m) ? 3 : 4, " Pilastri."); }

void StampaIntroVerifichePilastriCA(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(ProgettoNuovoVer(m) ? 4 : 5, " Verifiche Pilastri in C.A..");
    StampaRigaFormattata("Qui di seguito vengono riportate le tabelle riportanti i risultati delle verifiche relative "
                         "ai pilastri della struttura.",
                         false, 3);
    vantor::StampaCr3("");
    vantor::StampaCr3("");
}

void StampaIntroVerificheTraviFondazione(const nubrel::TInputMovra& m)
{
    vantor::StampaAlign = 3;
    vantor::IncrementaParagrafo(ProgettoNuovoVer(m) ? 3 : 4);
    StampaSezioneTraviCA(0, true, vantor::GeneraIndiceParagrafo(), true, m);
}

void StampaTitoloTraviElevazione(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(ProgettoNuovoVer(m) ? 3 : 4, " Travi di Elevazione.");
}

void StampaIntroVerificheTraviElevazione(const nubrel::TInputMovra& m)
{
    vantor::IncrementaParagrafo(ProgettoNuovoVer(m) ? 4 : 5);
    StampaSezioneTraviCA(0, false, vantor::GeneraIndiceParagrafo(), true, m);
}

bool StampaTabellaVerifichePilastri(const nubrel::TInputMovra& m, int tipo)
{
    bool incrementati = false;
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
    const int64_t n = checkdata::TColonna::FileSize();
    auto c = std::make_unique<checkdata::TColonna>();
    int righe = 0;
    TTabellaRel tab(tipo == 0 ? ColonneFlessionePilastriVer() : ColonneTaglioPilastriVer());
    if (tipo == 0)
        tab.Gruppi({{"", 11}, {"Azioni Sollecitanti", 3}, {"", 2}, {"Azioni Resistenti", 3}, {"", 3}});
    else
        tab.Gruppi({{"", 8}, {"Tagli Sollecitanti", 2}, {"Tagli Resistenti", 2}, {"", 8}});
    for (int64_t i = 0; i < n; ++i) {
        c->FileRead(i);
        if (!PianoStampato(c->Piano) || c->Mater != checkdata::MatCA || c->Mat_CA.SezComp)
            continue;
        // A column whose check of this kind was not run has no results.
        if (tipo == 0   ? !c->Mat_CA.PreFle(0).Bool(checkdata::TColonnaPreFleSLU::Eseguita)
            : tipo == 2 ? !TaglioCiclicoEseguitoVer(c->Mat_CA.Taglio(0))
                        : !c->Mat_CA.Taglio(0).Bool(checkdata::TColonnaTaglioSLU::Eseguita))
            continue;
        tab.Apri();
        std::string aste;
        ElencoNumeriAste(c->Aste, m, aste);
        std::vector<TCellaRel> testa = {TCellaRel::Intero(i + 1), aste, NomePianoVer(m, c->Piano),
                                        TCellaRel::Intero(c->Filo), TCellaRel::Intero(c->Tipologia)};
        vantor::StampaCharSize = 6;
        if (tipo == 0)
            RigheFlessionePilastroVer(tab, testa, m, *c, incrementati, righe);
        else
            RigheTaglioPilastroVer(tab, testa, *c, incrementati, righe, tipo == 2);
    }
    tab.Chiudi();
    return incrementati;
}

void RimandoTabellaVer(int n, const std::vector<std::pair<std::string, float>>& minimi)
{
    for (const auto& [titolo, minimo] : minimi) {
        if (!titolo.empty())
            vantor::StampaCr3(titolo);
        StampaCoefficienteSicurezzaMinimo(minimo);
    }
    vantor::StampaCr3("Vedi tabella " + std::to_string(n) + ".I");
}

float MinimoRiepilogoVer(TFamigliaRiepilogo f, TStatoLimiteRiepilogo s, TVerificaRiepilogo v)
{
    return StatiLimiteRel.CoeffMinVerifica(f, s, v);
}

void StampaVerificheFlessionePilastri(const nubrel::TInputMovra& m) { StampaVerificheFlessionePilastri(m, StampaTabulati); }

void StampaVerificheFlessionePilastri(const nubrel::TInputMovra& m, bool StampaTabulati)
{
    StampaTitoloParagrafoNumerato(5, " Verifiche " + SiglaUltimoVer(m) + " - Flessione Composta");
    // Records where no column holds the check give one line and no table
    // number in both documents of a list: the main report refers only to a
    // table the listing holds.
    if (!RecordUtilizzabiliVer(m, ".Colonne", "dei pilastri", 109, 0))
        return;
    const int n = ++NumeroTabella;
    if (!StampaTabulati) {
        const bool retta = checkdata::PreferenzeVerifiche().Slu.PilasCA.EseguiFlessCompRetta;
        float minimo = MinimoRiepilogoVer(FR_PilastroCA, SR_SLV, retta ? VR_FlessRett : VR_FlessComp);
        // A summary that keeps the columns' bending under one kind whatever
        // the method: the least factor is still the chapter's.
        if (retta && minimo == TStatiLimite::NessunCoefficiente)
            minimo = MinimoRiepilogoVer(FR_PilastroCA, SR_SLV, VR_FlessComp);
        RimandoTabellaVer(n, {{"", minimo}});
        RigaVuota(2);
        return;
    }
    LegendaFlessionePilastriVer(m);
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    if (StampaTabellaVerifichePilastri(m, 0))
        NotaIncrementoVer(m);
    RigaVuota(2);
}

void StampaVerificheTaglioPilastri(const nubrel::TInputMovra& m) { StampaVerificheTaglioPilastri(m, StampaTabulati); }

void StampaVerificheTaglioPilastri(const nubrel::TInputMovra& m, bool StampaTabulati)
{
    StampaTitoloParagrafoNumerato(5, " Verifiche " + SiglaUltimoVer(m) + " - Taglio.");
    if (!RecordUtilizzabiliVer(m, ".Colonne", "dei pilastri", 110, 1))
        return;
    const int n = ++NumeroTabella;
    if (!StampaTabulati) {
        RimandoTabellaVer(n, {{"", MinimoRiepilogoVer(FR_PilastroCA, SR_SLV, VR_Taglio)}});
        RigaVuota(2);
        return;
    }
    LegendaTaglioPilastri();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    if (StampaTabellaVerifichePilastri(m, 1))
        NotaIncrementoVer(m);
    RigaVuota(2);
}

void StampaVerificheTaglioCiclicoPilastri(const nubrel::TInputMovra& m) { StampaVerificheTaglioCiclicoPilastri(m, StampaTabulati); }

void StampaVerificheTaglioCiclicoPilastri(const nubrel::TInputMovra& m, bool StampaTabulati)
{
    const bool nuovo = ProgettoNuovoVer(m);
    StampaTitoloParagrafoNumerato(nuovo ? 5 : 6, " Verifiche " + SiglaUltimoVer(m) + " - Taglio" +
                                                     (nuovo ? " in condizioni cicliche." : " in condizioni cicliche"));
    if (!RecordUtilizzabiliVer(m, ".Colonne", "a taglio in condizioni cicliche dei pilastri", 2075, 4))
        return;
    const int n = ++NumeroTabella;
    if (!StampaTabulati) {
        RimandoTabellaVer(n, {{"", MinimoRiepilogoVer(FR_PilastroCA, SR_SLV, VR_TaglioSis)}});
        RigaVuota(2);
        return;
    }
    LegendaTaglioPilastri(true);
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    if (StampaTabellaVerifichePilastri(m, 2))
        NotaIncrementoVer(m);
    RigaVuota(2);
}

// --- beams -------------------------------------------------------------------

namespace {

void LegendaFlessioneTraviVer(int n, bool campoElastico, bool nonDissipativa)
{
    RigaPVer("Camp\t\t: campata alla quale appartengono le aste riportate;");
    RigaPVer("Asta\t\t: numerazione interna dell’asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPVer("Fili\t\t: fili fissi ai quali appartiene l’asta considerata;");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaRVer(Rtf_Fs + "e" + Rtf_Ft + "c2\t\t: deformazione di contrazione del calcestruzzo al raggiungimento della "
                                     "massima tensione;");
    RigaRVer(Rtf_Fs + "e" + Rtf_Ft + "cu2\t\t: deformazione ultima di contrazione del calcestruzzo;");
    RigaPVer("X\t\t: distanza dal nodo iniziale misurata lungo l’asse dell’asta");
    RigaPVer("Cop\t\t: distanza tra la superficie esterna dell’armatura più prossima alla superficie del calcestruzzo "
             "e la superficie");
    RigaPVer("\t\t  stessa del calcestruzzo;");
    RigaRVer("A" + Rtf_P1 + "sup" + Rtf_P0 + "\t\t: valore dell’area di armatura presente all’estradosso;");
    RigaRVer("A" + Rtf_P1 + "inf" + Rtf_P0 + "\t\t: valore dell’area di armatura presente all’intradosso;");
    RigaRVer("A" + Rtf_P1 + "fl" + Rtf_P0 + "\t\t\t: valore dell’area di armatura presente nella sezione;");
    RigaVuota();
    RigaRVer("Azioni Sollecitanti:");
    RigaRVer("\tN" + Rtf_P1 + "Sd" + Rtf_P0 + "\t\t: Sforzo Normale Sollecitante" + std::string(SegnoSforzoNormaleVer) + ";");
    RigaRVer("\tM" + Rtf_P1 + "SdXZ" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Z sollecitante di calcolo;");
    RigaRVer("\tM" + Rtf_P1 + "SdXY" + Rtf_P0 + "\t: valore del Momento Flettente X-Y sollecitante di calcolo;");
    RigaVuota();
    RigaRVer(Rtf_Fs + "e" + Rtf_Ft + "Cls\t\t: deformazione massima del calcestruzzo compresso");
    RigaRVer(Rtf_Fs + "e" + Rtf_Ft + "acc\t\t: deformazione massima dell’armatura tesa");
    RigaVuota();
    RigaRVer("Azioni Resistenti:");
    RigaRVer("\tN" + Rtf_P1 + "Rd" + Rtf_P0 + "\t\t: Sforzo Normale Resistente" + std::string(SegnoSforzoNormaleVer) + ";");
    RigaRVer("\tM" + Rtf_P1 + "RdXZ" + Rtf_P0 + "\t: valore del Momento Flettente X-Z resistente di calcolo;");
    RigaRVer("\tM" + Rtf_P1 + "RdXY" + Rtf_P0 + "\t: valore del Momento Flettente X-Y resistente di calcolo;");
    // Foundation beams kept elastic are checked against the moment at which
    // their bars first yield: the reader must know which moment it is.
    if (campoElastico)
        RigaPVer("\t\t  per le travi di fondazione progettate in campo elastico, momento al primo snervamento "
                 "delle armature;");
    // So are the beams of a non-dissipative structure.
    if (nonDissipativa)
        RigaPVer("\t\t  per le travi di una struttura a comportamento non dissipativo, momento al primo "
                 "snervamento delle armature;");
    RigaVuota();
    RigaPVer("C\t\t: campo di rottura");
    RigaPVer("S\t\t: valore del coefficiente di sicurezza minimo della sezione;");
    LegendaEsitoRel();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
}

// The combined-bending table of the concrete spans.
std::vector<TColonnaRel> ColonneFlessioneTraviVer()
{
    const std::string e = Rtf_Fs + "e" + Rtf_Ft;
    auto p = [](const char* a, const char* b) { return std::string(a) + Rtf_P1 + b + Rtf_P0; };
    return {{"Camp", "", 460},          {"Asta", "", 400},           {"Imp.", "", 580},
            {"Fili", "", 370},          {"Tipo Sez.", "", 400},      {e + "c2", "‰", 370},
            {e + "cu2", "‰", 370},      {"X", "cm", 370},            {"Cop", "cm", 360},
            {p("A", "sup"), "cm²", 410}, {p("A", "inf"), "cm²", 410}, {p("A", "fl"), "cm²", 410},
            {p("N", "sd"), "daN", 450},  {p("M", "sdxz"), "daNm", 550}, {p("M", "sdxy"), "daNm", 550},
            {e + "cls", "‰", 410},      {e + "acc", "‰", 410},       {p("N", "rd"), "daN", 450},
            {p("M", "rdxz"), "daNm", 550}, {p("M", "rdxy"), "daNm", 550}, {"C", "", 200},
            {"S", "", 430},             {"Esito", "", 400}};
}

} // namespace

bool SpanFlessioneElencataVer(const checkdata::TCampata& c, bool fondazione, bool prefabbricata)
{
    const auto v = c.Mat_CA.V();
    return c.Mater == checkdata::MatCA && !c.eSer() && c.ePremoTbs() == prefabbricata &&
           (FormaTipologia(c.Forma) == TFormaTipologia::Fondazione) == fondazione &&
           v.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_All) <= 0 &&
           v.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_Res) <= 0 &&
           c.Mat_CA.PreFle(0).Bool(checkdata::TCampataPreFleSLU::Eseguita);
}

void StampaVerificheFlessioneTraviElevazione(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(ProgettoNuovoVer(m) ? 5 : 6, " Verifiche " + SiglaUltimoVer(m) + " - Flessione Composta");
    if (!RecordUtilizzabiliVer(m, ".Campate", "delle travi", 122, 2))
        return;
    const int n = ++NumeroTabella;
    // The main report of a document list: the least factor of the summary
    // and the listing's table.
    if (!StampaTabulati) {
        RimandoTabellaVer(n, {{"", MinimoRiepilogoVer(FR_TraveCAelev, SR_SLV, VR_FlessComp)}});
        RigaVuota(2);
        return;
    }
    StampaTabellaFlessioneTraviCA(false, m);
}

void StampaVerificheFlessioneTraviFondazione(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(ProgettoNuovoVer(m) ? 4 : 5, " Verifiche " + SiglaUltimoVer(m) + " - Flessione Composta");
    if (!RecordUtilizzabiliVer(m, ".Campate", "a flessione delle travi di fondazione", 137, 2, true))
        return;
    const int n = ++NumeroTabella;
    // The main report of a document list: the least factor of the summary
    // and the listing's table.
    if (!StampaTabulati) {
        RimandoTabellaVer(n, {{"", MinimoRiepilogoVer(FR_TraveCAfond, SR_SLV, VR_FlessComp)}});
        RigaVuota(2);
        return;
    }
    StampaTabellaFlessioneTraviCA(true, m);
}

// One table for both families of beams: `fondazione` takes the spans of
// shape 'F', otherwise every other shape; `prefabbricata` the lattice-beam
// spans alone, which the other tables leave out. Strengthened spans have
// chapters of their own.
void StampaTabellaFlessioneTraviCA(bool fondazione, const nubrel::TInputMovra& m, bool prefabbricata)
{
    LegendaFlessioneTraviVer(NumeroTabella,
                             fondazione && !prefabbricata &&
                                 checkdata::PreferenzeVerifiche().Slu.TraveCA.ProgFondSupCampoElas &&
                                 !checkdata::ValutazionePGAModello(m),
                             checkdata::TraviCAInCampoElasticoModello(m));
    using P = checkdata::TCampataPreFleSLU;
    const bool m12 = checkdata::PreferenzeVerifiche().Slu.TraveCA.ConsideraM12;
    const bool ridotta = ImpostazioniRelazione.RidottaNonSoddisfatta;
    bool incrementati = false;
    vantor::StampaCharSize = 6;
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileCampate());
    const int64_t nr = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    {
        TTabellaRel tab(ColonneFlessioneTraviVer());
        tab.Gruppi({{"", 12}, {"Azioni Sollecitanti", 3}, {"", 2}, {"Azioni Resistenti", 3}, {"", 3}});
        for (int64_t i = 0; i < nr; ++i) {
            c->FileRead(i);
            if (!SpanFlessioneElencataVer(*c, fondazione, prefabbricata))
                continue;
            const auto pf = c->Mat_CA.PreFle(0);
            tab.Apri();
            if (!PianoStampato(c->Piano))
                continue;
            std::string aste;
            ElencoNumeriAste(c->Aste, m, aste);
            std::vector<TCellaRel> testa = {TCellaRel::Intero(i + 1), aste, NomePianoVer(m, c->Piano),
                                            FormatoRel("%d-%d", c->Ni, c->Nf), TCellaRel::Intero(c->Tipologia)};
            // A section the check refused, with the shortened report asked
            // for: one line in place of its figures.
            const char* rifiuto =
                !ridotta                  ? nullptr
                : pf.B(P::CodErrDimSezione) >= 2 ? "Le dimensioni della sezione sono inferiori a quelle previste dalle "
                                         "prescrizioni della normativa!"
                : pf.B(P::CodErrPressoFlessione) >= 2 ? "Verifica a PressoTensoFlessione fallita!"
                                       : nullptr;
            if (rifiuto) {
                if (FiltroEsitoElemento(false)) {
                    testa.emplace_back(rifiuto);
                    std::vector<bool> unione(23, false);
                    for (std::size_t k = 5; k < 22; ++k)
                        unione[k] = true;
                    tab.Riga(testa, unione, true);
                }
                continue;
            }
            const auto d = DeformazioniClsVer(m, c->Tipologia);
            testa.push_back(TCellaRel::Numero(d.ec2, "%1.2f"));
            testa.push_back(TCellaRel::Numero(d.ecu2, "%1.2f"));
            bool stampata = false;
            for (std::size_t r = 0; r < 3; ++r) {
                // A lattice beam is checked at its two ends only.
                if (prefabbricata && r == 1)
                    continue;
                const std::size_t o = P::ValResSezTrave + 140 * r;
                const float s = pf.Get<float>(o + 24);
                if (!FiltroEsitoElemento(EsitoCoefficienteRel(s) == TEsitoRel::Superata))
                    continue;
                const bool segn = (r == 0 && c->AmplSollSovrElevEi) || (r == 2 && c->AmplSollSovrElevEf);
                std::vector<TCellaRel> riga = testa;
                riga.push_back(InteroVer(pf.Get<float>(P::Xpos + 4 * r)));
                riga.push_back(TCellaRel::Numero(c->Cop, "%1.1f"));
                // A check that keeps only the section's total steel leaves
                // the two faces at zero: "-", not a section without bars.
                const bool facce = pf.Get<float>(o + 44) != 0.0f || pf.Get<float>(o + 40) != 0.0f ||
                                   !(pf.Get<float>(o + 36) > 0.0f);
                riga.push_back(facce ? TCellaRel::Numero(pf.Get<float>(o + 44), "%1.2f") : TCellaRel::NonApplicabile());
                riga.push_back(facce ? TCellaRel::Numero(pf.Get<float>(o + 40), "%1.2f") : TCellaRel::NonApplicabile());
                riga.push_back(TCellaRel::Numero(pf.Get<float>(o + 36), "%1.2f"));
                const float nsd = SforzoNormaleTraveVer(pf.Get<float>(o)), msd = pf.Get<float>(o + 4) / 100.0f;
                riga.push_back(ValoreAgenteVer(nsd, segn, "%1.0f (%1.0f)*", incrementati));
                riga.push_back(ValoreAgenteVer(msd, segn, "%1.0f (%1.0f)*", incrementati));
                const std::string m12Sd =
                    m12 ? ValoreAgenteVer(pf.Get<float>(o + 8) / 100.0f, segn, "%1.0f (%1.0f)*", incrementati) : "-";
                if (nsd == 0.0f && msd == 0.0f) {
                    // No action on the section: nothing to check, nothing fails.
                    for (int k = 14; k <= 21; ++k)
                        riga.push_back(TCellaRel::NonApplicabile());
                    riga.push_back(TCellaRel::Esito(TEsitoRel::Superata));
                } else {
                    // At the resisting moment the concrete or the steel is at
                    // its limit: strains both 0 and field 0 are what a check
                    // that keeps neither leaves, shown "-" rather than as
                    // figures.
                    const float epsC = pf.Get<float>(o + 48), epsS = pf.Get<float>(o + 52);
                    const bool deformazioni = epsC != 0.0f || epsS != 0.0f;
                    const int32_t campo = pf.Get<int32_t>(o + 28);
                    riga.push_back(m12Sd);
                    riga.push_back(deformazioni ? TCellaRel::Numero(epsC, "%1.2f") : TCellaRel::NonApplicabile());
                    riga.push_back(deformazioni ? TCellaRel::Numero(epsS, "%1.2f") : TCellaRel::NonApplicabile());
                    riga.push_back(InteroVer(SforzoNormaleTraveVer(pf.Get<float>(o + 12))));
                    riga.push_back(InteroVer(pf.Get<float>(o + 16) / 100.0f));
                    riga.push_back(m12 ? InteroVer(pf.Get<float>(o + 20) / 100.0f) : "-");
                    riga.push_back(campo != 0 ? TCellaRel::Intero(campo) : TCellaRel::NonApplicabile());
                    riga.push_back(TCellaRel::Numero(s, "%1.2f"));
                    riga.push_back(TCellaRel::Esito(EsitoCoefficienteRel(s)));
                }
                tab.Riga(riga);
                testa.assign(7, TCellaRel());
                stampata = true;
            }
            // A span whose laid bars were not checked where they change says
            // so under its rows, as the result window does: its sections'
            // pass is not the bars'.
            if (stampata && checks::CampataNonVerificataBarraPerBarra(*c, 0)) {
                std::vector<TCellaRel> riga(23);
                riga[5] = std::string(checks::NotaNonVerificataBarraPerBarra);
                std::vector<bool> unione(23, false);
                for (std::size_t k = 5; k < 23; ++k)
                    unione[k] = true;
                tab.Riga(riga, unione);
            }
            // Given bars checked where they change: their governing section
            // in one line under the span's three.
            if (const auto* g = prefabbricata ? nullptr : c->Mat_CA.SezioniBarre[0].Governante();
                g && FiltroEsitoElemento(EsitoCoefficienteRel(g->Coeff) == TEsitoRel::Superata)) {
                std::vector<TCellaRel> riga(23);
                riga[5] = FormatoRel("Barre verificate dove cambiano (momenti traslati di a1 = %.1f cm): sezione "
                                     "governante a %s, MEd = %.0f daNm, MRd = %.0f daNm",
                                     static_cast<double>(c->Mat_CA.SezioniBarre[0].a1),
                                     checks::NomeSezioneBarreCA(g->x, g->Tipo).c_str(),
                                     static_cast<double>(g->MEd) / 100.0, static_cast<double>(g->MRd) / 100.0);
                riga[21] = TCellaRel::Numero(g->Coeff, "%1.2f");
                riga[22] = TCellaRel::Esito(EsitoCoefficienteRel(g->Coeff));
                std::vector<bool> unione(23, false);
                for (std::size_t k = 5; k < 20; ++k)
                    unione[k] = true;
                tab.Riga(riga, unione);
            }
        }
    }
    if (incrementati)
        NotaIncrementoVer(m);
    RigaVuota(2);
}

// --- beam shear ------------------------------------------------------------

namespace {

// The lines the legends of the beam shear tables share, from the resisting
// shears to the caption; `pedice`: the subscript of D in the L line.
void CodaLegendaTaglioTraviVer(int n, bool ciclico, const char* pedice)
{
    RigaRVer("Tagli Resistenti:");
    const std::string res = ciclico ? "resistente in condizioni cicliche;" : "resistente di calcolo;";
    RigaRVer("\tV" + Rtf_P1 + "RdXZ" + Rtf_P0 + "\t\t: valore del Taglio X-Z " + res);
    RigaRVer("\tV" + Rtf_P1 + "RdXY" + Rtf_P0 + "\t\t: valore del Taglio X-Y " + res);
    if (ciclico) {
        RigaPVer("\t\t  La resistenza in condizioni cicliche è valutata dai contributi dello sforzo normale, del "
                 "calcestruzzo e");
        RigaPVer("\t\t  delle staffe, ridotti in funzione della domanda di duttilità (Circolare 2019 C8.7.2.3.5);");
    }
    RigaVuota();
    RigaRVer(Rtf_Fs + "f" + Rtf_Ft + "\t\t\t: diametro della staffa;");
    RigaRVer("N" + Rtf_P1 + "br" + Rtf_P0 + "\t\t: numero di bracci di cui è composta la staffa;");
    RigaRVer("D" + Rtf_P1 + "Staffe" + Rtf_P0 + "\t\t: interasse tra le staffe;");
    RigaRVer("L" + Rtf_P1 + "TR" + Rtf_P0 + "\t\t: lunghezza dei tratti per cui si ha D" + Rtf_P1 + pedice + Rtf_P0 +
             ";");
    RigaRVer("S" + Rtf_P1 + "XY" + Rtf_P0 + "\t\t: coefficiente di sicurezza relativo a V" + Rtf_P1 + "SdXY" + Rtf_P0);
    RigaRVer("S" + Rtf_P1 + "XZ" + Rtf_P0 + "\t\t: coefficiente di sicurezza relativo a V" + Rtf_P1 + "SdXZ" + Rtf_P0);
    LegendaEsitoRel();
    RigaPVer("\t\t\t\t     : NV_min = Minimi di normativa non rispettati;");
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
}

void LegendaTaglioTraviVer(const nubrel::TInputMovra& m, int n, bool ciclico = false)
{
    const auto& pref = checkdata::PreferenzeVerifiche();
    RigaPVer("Camp.\t\t: campata alla quale appartengono le aste riportate;");
    RigaPVer("Asta\t\t: numerazione interna dell'asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l'asta considerata;");
    RigaPVer("Fili\t\t: fili fissi ai quali appartiene l'asta considerata;");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell'asta considerata;");
    RigaPVer("Cop.\t\t: distanza tra la superficie esterna dell'armatura più prossima alla superficie del calcestruzzo "
             "e la superficie");
    RigaPVer("\t\t  stessa del calcestruzzo;");
    RigaPVer("Blocco\t\t: Ini : tratto (iniziale) nel quale le staffe vengono mantenute costanti;");
    RigaPVer("\t\t  Med : tratto (mediano) nel quale le staffe vengono mantenute costanti;");
    RigaPVer("\t\t  Fin : tratto (finale) nel quale le staffe vengono mantenute costanti;");
    RigaRVer("cot(" + Rtf_Fs + "q" + Rtf_Ft + ")\t\t: cotangente dell'angolo " + Rtf_Fs + "q" + Rtf_Ft + ";");
    RigaRVer("A" + Rtf_P1 + "Sag" + Rtf_P0 + "\t\t: area del singolo sagomato;");
    RigaVuota();
    RigaRVer("Tagli Sollecitanti:");
    const bool gerarchia = !ciclico && ProgettoNuovoVer(m) &&
                           (pref.Varie.Gerarchia_Resistenze_Progetta || pref.Varie.Gerarchia_Resistenze_Verifica);
    const std::string fine =
        ciclico ? std::string(" (solo combinazioni sismiche);")
        : gerarchia ? " (calcolato per soddisfare V" + Rtf_P1 + "Sd" + Rtf_P0 + " = V" + Rtf_P1 + "(CV)" + Rtf_P0 +
                        " + V" + Rtf_P1 + "Ed" + Rtf_P0 + " ;"
                  : std::string(";");
    const std::string formula = "\t\t\t V" + Rtf_P1 + "ed" + Rtf_P0 + " = " + Rtf_Fs + "g" + Rtf_Ft + Rtf_P1 + "Rd" +
                                Rtf_P0 + " (M" + Rtf_P1 + "C,Rd" + Rtf_P0 + vantor::Rtf_A1 + "Sup" + vantor::Rtf_A0 +
                                " + M" + Rtf_P1 + "C,Rd" + Rtf_P0 + vantor::Rtf_A1 + "Inf" + vantor::Rtf_A0 + ") / 1" +
                                Rtf_P1 + "p" + Rtf_P0 + ");";
    for (const char* dir : {"XZ", "XY"}) {
        StampaTestoRtf(std::string("\tV") + Rtf_P1 + "Sd" + dir + Rtf_P0 + "\t\t: valore del Taglio " +
                       (dir[1] == 'Z' ? "X-Z" : "X-Y") + " sollecitante di calcolo");
        RigaRVer(fine);
        if (gerarchia)
            RigaRVer(formula);
    }
    if (gerarchia) {
        const int dutt = m.DatiGenModello.StrutturaDatiGenerali.Codici.ClasseDuttilita;
        const char* g = dutt > 1 ? (CodiceNormaVer(m) == vantor::TNormativa::DM2018 ? " = 1.1;" : " = 1.0;") : " = 1.2;";
        RigaRVer("\t\t\t" + Rtf_Fs + "g" + Rtf_Ft + Rtf_P1 + "Rd" + Rtf_P0 + g);
    }
    if (pref.Slu.TraveCA.LimitaTaglioSpEl)
        RigaRVer("\t\t\t Valore massimo del taglio calcolato analizzando la struttura con lo spettro elastico.");
    CodaLegendaTaglioTraviVer(n, ciclico, "staffe");
}

// The legend of the two damage-limit tables (`ciclico`: the one on the
// damage limit state's seismic combinations alone, which says so).
void LegendaTaglioTraviSldVer(int n, bool ciclico)
{
    RigaPVer("Camp\t\t: campata alla quale appartengono le aste riportate;");
    RigaPVer("Asta\t\t: numerazione interna dell’asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPVer("Fili\t\t: fili fissi ai quali appartiene l’asta considerata;");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaPVer("Cop\t\t: distanza tra la superficie esterna dell’armatura più prossima alla superficie del calcestruzzo "
             "e la superficie");
    RigaPVer("\t\t  stessa del calcestruzzo;");
    RigaPVer("Blocco\t\t: Ini : tratto (iniziale) nel quale le staffe vengono mantenute costanti;");
    RigaPVer("\t\t  Med : tratto (mediano) nel quale le staffe vengono mantenute costanti;");
    RigaPVer("\t\t  Fin : tratto (finale) nel quale le staffe vengono mantenute costanti;");
    RigaRVer("cot(" + Rtf_Fs + "q" + Rtf_Ft + ")\t\t: cotangente dell’angolo " + Rtf_Fs + "q" + Rtf_Ft + ";");
    RigaRVer("A" + Rtf_P1 + "Sag" + Rtf_P0 + "\t\t: area del singolo sagomato;");
    RigaVuota();
    RigaRVer("Tagli Sollecitanti:");
    const std::string fine = ciclico ? " (solo combinazioni sismiche);" : ";";
    RigaRVer("\tV" + Rtf_P1 + "SdXY" + Rtf_P0 + "\t\t: valore del Taglio X-Y sollecitante di calcolo" + fine);
    RigaRVer("\tV" + Rtf_P1 + "SdXZ" + Rtf_P0 + "\t\t: valore del Taglio X-Z sollecitante di calcolo" + fine);
    CodaLegendaTaglioTraviVer(n, ciclico, "Staffe");
}

// The shear tables of the concrete spans (`sld`: the damage limit state's).
std::vector<TColonnaRel> ColonneTaglioTraviVer(bool sld)
{
    const int wSlu[20] = {500, 400, 600, 600, 500, 500, 500, 450, 500, 500,
                          500, 500, 500, 400, 350, 500, 500, 500, 500, 500};
    const int wSld[20] = {500, 500, 800, 500, 500, 500, 500, 500, 500, 600,
                          600, 600, 600, 450, 500, 500, 500, 500, 500, 500};
    auto p = [](const char* a, const char* b) { return std::string(a) + Rtf_P1 + b + Rtf_P0; };
    std::vector<TColonnaRel> c = {{sld ? "Camp" : "Camp.", ""}, {"Asta", ""}, {"Imp.", ""}, {"Fili", ""}, {"Tipo Sez.", ""},
                                  {sld ? "Cop" : "Cop.", "cm"}, {"Blocco", ""}, {"cot(" + Rtf_Fs + "q" + Rtf_Ft + ")", ""},
                                  {p("A", "Sag"), "cm²"}, {p("V", "SdXY"), "daN"}, {p("V", "SdXZ"), "daN"},
                                  {p("V", "rdxy"), "daN"}, {p("V", "rdxz"), "daN"}, {Rtf_Fs + "f" + Rtf_Ft, "mm"},
                                  {p("N", "br"), ""}, {p("D", "Staffe"), "cm"}, {p("L", "tr"), "cm"}, {p("S", "XY"), ""},
                                  {p("S", "XZ"), ""}, {"Esito", ""}};
    for (std::size_t k = 0; k < c.size(); ++k)
        c[k].Larghezza = (sld ? wSld : wSlu)[k];
    return c;
}

} // namespace

void StampaVerificheTaglioTraviElevazione(const nubrel::TInputMovra& m) { StampaVerificheTaglioTraviElevazione(m, StampaTabulati); }

void StampaVerificheTaglioTraviElevazione(const nubrel::TInputMovra& m, bool StampaTabulati)
{
    StampaTitoloParagrafoNumerato(ProgettoNuovoVer(m) ? 5 : 6, " Verifiche " + SiglaUltimoVer(m) + " - Taglio");
    if (!RecordUtilizzabiliVer(m, ".Campate", "delle travi", 123, 3))
        return;
    const int n = ++NumeroTabella;
    if (!StampaTabulati) {
        RimandoTabellaVer(n, {{"", MinimoRiepilogoVer(FR_TraveCAelev, SR_SLV, VR_Taglio)}});
        RigaVuota();
        return;
    }
    StampaTabellaTaglioTraviCA(false, m);
}

void StampaVerificheTaglioTraviFondazione(const nubrel::TInputMovra& m, int tipo)
{
    StampaVerificheTaglioTraviFondazione(m, tipo, true);
}

void StampaVerificheTaglioTraviFondazione(const nubrel::TInputMovra& m, int tipo, bool StampaTabulati)
{
    // Kind 1 is the ultimate check; any other kind the damage limit state.
    const bool ultimo = tipo == 1;
    StampaTitoloParagrafoNumerato(ProgettoNuovoVer(m) ? 4 : 5,
                                  " Verifiche " + std::string(ultimo ? SiglaUltimoVer(m) : "SLD") + " - Taglio");
    const bool utilizzabili =
        ultimo ? RecordUtilizzabiliVer(m, ".Campate", "a taglio delle travi di fondazione", 138, 3, true)
               : RecordUtilizzabiliVer(m, ".Campate", "SLD a taglio delle travi di fondazione", 457, 6, true);
    if (!utilizzabili)
        return;
    const int n = ++NumeroTabella;
    if (!StampaTabulati) {
        // Under the Eurocodes the summary keeps no foundation-beam cell of
        // this check apart: only the reference.
        if (CodiceNormaVer(m) == vantor::TNormativa::Eurocodici)
            RimandoTabellaVer(n, {});
        else
            RimandoTabellaVer(n, {{"", MinimoRiepilogoVer(FR_TraveCAfond, ultimo ? SR_SLV : SR_SLD, VR_Taglio)}});
        RigaVuota();
        return;
    }
    if (ultimo)
        StampaTabellaTaglioTraviCA(true, m);
    else
        StampaTabellaTaglioSLDTraviCA(true, m);
}

namespace {

// `sld`: the damage limit state's values of the blocks (no strengthening
// filter, no starred demands, the spans whose records hold that check).
void TabellaTaglioTraviVer(bool fondazione, bool ciclico, const nubrel::TInputMovra& m, bool sld = false)
{
    if (sld)
        LegendaTaglioTraviSldVer(NumeroTabella, ciclico);
    else
        LegendaTaglioTraviVer(m, NumeroTabella, ciclico);
    using T = checkdata::TCampataTaglioSLU;
    bool incrementati = false;
    vantor::StampaCharSize = 6;
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileCampate());
    const int64_t nr = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    {
        TTabellaRel tab(ColonneTaglioTraviVer(sld));
        tab.Gruppi({{"", 9}, {"Tagli Sollecitanti", 2}, {"Tagli Resistenti", 2}, {"", 7}});
        for (int64_t i = 0; i < nr; ++i) {
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || c->ePremoTbs() ||
                (FormaTipologia(c->Forma) == TFormaTipologia::Fondazione) != fondazione)
                continue;
            // Strengthened spans belong to the strengthening chapters.
            const auto v = c->Mat_CA.V();
            if (!sld && (v.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_All) > 0 ||
                         v.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_Res) > 0))
                continue;
            const auto t = c->Mat_CA.Taglio(0);
            if (sld ? !TaglioSldEseguitoVer(*c, ciclico)
                    : !t.Bool(T::Eseguita) || (ciclico && !TaglioCiclicoEseguitoVer(t)))
                continue;
            tab.Apri();
            if (!PianoStampato(c->Piano))
                continue;
            const auto st = checkdata::TStaffature::Leggi(t.data() + T::Staffe);
            const uint8_t codice = t.B(sld ? (ciclico ? T::EsitoVerificaTaglio_sld_Sis : T::EsitoVerificaTaglio_sld)
                                           : (ciclico ? T::EsitoVerificaTaglio_Sis : T::EsitoVerificaTaglio));
            std::string aste;
            ElencoNumeriAste(c->Aste, m, aste);
            std::vector<TCellaRel> testa = {TCellaRel::Intero(i + 1),          aste,
                                            NomePianoVer(m, c->Piano),         FormatoRel("%d-%d", c->Ni, c->Nf),
                                            TCellaRel::Intero(c->Tipologia),   TCellaRel::Numero(c->Cop, "%1.1f")};
            if (st.NumBlocchi <= 0) {
                if (FiltroEsitoElemento(false)) {
                    testa[2] = c->Piano == 0 ? std::string("F") : FormatoRel("%d", c->Piano);
                    testa[5] = codice != 0 ? "Verifica a taglio fallita!" : "Verifica a taglio non eseguita!";
                    std::vector<bool> unione(20, false);
                    for (std::size_t k = 5; k < 19; ++k)
                        unione[k] = true;
                    tab.Riga(testa, unione, true);
                }
                continue;
            }
            if (!FiltroEsitoElemento(codice == 0))
                continue;
            const char* blocchi[3] = {"Ini", "Med", "fin"};
            for (int k = 1; k <= std::min(st.NumBlocchi, 3); ++k) {
                const auto b = checkdata::TBloccoStaffe::Leggi(st.Sect[static_cast<std::size_t>(k - 1)].data());
                const auto v = b.Verifica(sld, ciclico);
                const bool segn = !sld && ((k == 1 && c->AmplSollSovrElevEi) || (k == 3 && c->AmplSollSovrElevEf));
                auto agente = [&](float x) {
                    if (!segn)
                        return InteroVer(x);
                    incrementati = true;
                    return "*" + FormatoRel("%1.0f (%.2f)", x + 0.0, x / 1.3 + 0.0);
                };
                const float sxy = v.CoefSicXY, sxz = v.CoefSicXZ;
                // The block's ratios as the check judged them; a block that
                // holds in a span whose record names too few stirrups (code
                // 149) says so.
                const TEsitoRel esito = EsitoInsiemeRel({EsitoCoefficienteRel(sxy), EsitoCoefficienteRel(sxz)});
                std::vector<TCellaRel> riga = testa;
                riga.insert(riga.end(),
                            {blocchi[k - 1],
                             // The cyclic resistance takes no strut: the
                             // block keeps no SLD cotangent then.
                             sld ? (b.CotTeta_sld > 0.0f ? TCellaRel::Numero(b.CotTeta_sld, "%.2f")
                                                         : TCellaRel::NonApplicabile())
                                 : TCellaRel::Numero(b.CotTeta, "%1.1f"),
                             // The records keep no bent bars.
                             TCellaRel::NonApplicabile(), agente(v.VSdXY / 10.0f), agente(v.VSdXZ / 10.0f),
                             st.CalcoloX ? InteroVer(v.VRdXY / 10.0f) : "-",
                             st.CalcoloZ ? InteroVer(v.VRdXZ / 10.0f) : "-", TCellaRel::Intero(st.Dia),
                             TCellaRel::Intero(st.NumBracci), InteroVer(b.InterasseStaffe / 10.0f),
                             InteroVer(st.LunghezzaTratto(k) / 10.0f),
                             sxy < 100000.0f ? TCellaRel::Numero(sxy, "%.2f") : TCellaRel::NonApplicabile(),
                             sxz < 100000.0f ? TCellaRel::Numero(sxz, "%.2f") : TCellaRel::NonApplicabile(),
                             esito == TEsitoRel::Superata && codice == checks::CodiceVerifica::PassoStaffeMinimoUtente
                                 ? TCellaRel("NV_min")
                                 : TCellaRel::Esito(esito)});
                tab.Riga(riga);
                testa.assign(6, TCellaRel());
            }
        }
    }
    if (incrementati)
        NotaIncrementoVer(m);
    RigaVuota(2);
}

} // namespace

void StampaTabellaTaglioTraviCA(bool fondazione, const nubrel::TInputMovra& m)
{
    TabellaTaglioTraviVer(fondazione, false, m);
}

void StampaTabellaTaglioCiclicoTraviCA(const nubrel::TInputMovra& m) { TabellaTaglioTraviVer(false, true, m); }

void StampaTabellaTaglioSLDTraviCA(bool fondazione, const nubrel::TInputMovra& m)
{
    TabellaTaglioTraviVer(fondazione, false, m, true);
}

void StampaTabellaTaglioCiclicoSLDTraviCA(bool fondazione, const nubrel::TInputMovra& m)
{
    TabellaTaglioTraviVer(fondazione, true, m, true);
}

void StampaVerificheSLDTaglioTraviElevazione(const nubrel::TInputMovra& m) { StampaVerificheSLDTaglioTraviElevazione(m, StampaTabulati); }

void StampaVerificheSLDTaglioTraviElevazione(const nubrel::TInputMovra& m, bool StampaTabulati)
{
    StampaTitoloParagrafoNumerato(ProgettoNuovoVer(m) ? 5 : 6, " Verifiche SLD - Taglio");
    if (!RecordUtilizzabiliVer(m, ".Campate", "SLD a taglio delle travi", 456, 6))
        return;
    const int n = ++NumeroTabella;
    if (!StampaTabulati) {
        RimandoTabellaVer(n, {{"", MinimoRiepilogoVer(FR_TraveCAelev, SR_SLD, VR_Taglio)}});
        RigaVuota();
        return;
    }
    StampaTabellaTaglioSLDTraviCA(false, m);
}

void StampaVerificheTaglioCiclicoTraviElevazione(const nubrel::TInputMovra& m)
{
    StampaVerificheTaglioCiclicoTraviElevazione(m, StampaTabulati);
}

void StampaVerificheTaglioCiclicoTraviElevazione(const nubrel::TInputMovra& m, bool StampaTabulati)
{
    const bool nuovo = ProgettoNuovoVer(m);
    StampaTitoloParagrafoNumerato(nuovo ? 5 : 6,
                                  " Verifiche " + SiglaUltimoVer(m) + " - Taglio" + " in condizioni cicliche");
    if (!RecordUtilizzabiliVer(m, ".Campate", "a taglio in condizioni cicliche delle travi", 2074, 5))
        return;
    const int n = ++NumeroTabella;
    if (!StampaTabulati) {
        RimandoTabellaVer(n, {{"", MinimoRiepilogoVer(FR_TraveCAelev, SR_SLV, VR_TaglioSis)}});
        RigaVuota();
    } else {
        StampaTabellaTaglioCiclicoTraviCA(m);
    }
    StampaVerificheSLDTaglioCiclicoTraviElevazione(m, StampaTabulati);
}

void StampaVerificheSLDTaglioCiclicoTraviElevazione(const nubrel::TInputMovra& m, bool StampaTabulati)
{
    const bool nuovo = ProgettoNuovoVer(m);
    if (!StampaTabulati) {
        // The damage limit state's chapter follows in the listing: its
        // heading and reference here, under the number it takes there.
        bool sld = false;
        try {
            sld = EsisteVerificaEseguitaVer(7, false);
        } catch (const vantor::EMovra&) {
        }
        if (sld) {
            StampaTitoloParagrafoNumerato(nuovo ? 5 : 6, " Verifiche SLD - Taglio");
            const int nSld = ++NumeroTabella;
            RimandoTabellaVer(nSld, {{"", MinimoRiepilogoVer(FR_TraveCAelev, SR_SLD, VR_TaglioSis)}});
            RigaVuota();
        }
        return;
    }
    // The damage limit state's seismic combinations alone, when the spans'
    // records hold that check (its resistance checked too).
    if (EsisteVerificaEseguitaVer(7, false)) {
        StampaTitoloParagrafoNumerato(nuovo ? 5 : 6, " Verifiche SLD - Taglio");
        ++NumeroTabella;
        StampaTabellaTaglioCiclicoSLDTraviCA(false, m);
    }
}

// --- driver ----------------------------------------------------------------

bool FlessioneRettaPilastriVer()
{
    return FlessioneRettaPilastriVer([](const checkdata::TColonna& c) {
        return c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp &&
               c.Mat_CA.PreFle(0).Bool(checkdata::TColonnaPreFleSLU::Eseguita);
    });
}

} // namespace report
