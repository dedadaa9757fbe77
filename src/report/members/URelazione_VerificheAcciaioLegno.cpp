#include "report/members/URelazione_VerificheAcciaioLegno.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UEsitoFlag.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/steel/UVerificaAcciaioLegno.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/USchemaParagrafi.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace report {

namespace {

using vantor::Rtf_Fs;
using vantor::Rtf_Ft;

bool ProgettoNuovoAL(const nubrel::TInputMovra& m)
{
    return m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento == nubrel::TTipoCalcoloIndicatore::Progetto;
}

// The least factor the summary keeps for the steel or timber beams and
// columns at the block's state (8 SLC, 1 SLD, else SLV), printed where the
// chapter refers to the listing; nothing when the summary has none.
void StampaMinimoRiepilogoAL(bool acciaio, int stato)
{
    if (!StatiLimiteLetti)
        return;
    const TStatoLimiteRiepilogo s = stato == 8 ? SR_SLC : stato == 1 ? SR_SLD : SR_SLV;
    const float m = acciaio ? std::min(StatiLimiteRel.CoeffMinFamiglia(FR_TraveME, s),
                                       StatiLimiteRel.CoeffMinFamiglia(FR_PilastroME, s))
                            : std::min(StatiLimiteRel.CoeffMinFamiglia(FR_TraveLE, s),
                                       StatiLimiteRel.CoeffMinFamiglia(FR_PilastroLE, s));
    if (m != TStatiLimite::NessunCoefficiente)
        StampaCoefficienteSicurezzaMinimo(m);
}

template <class B>
const B& BloccoAL(const checkdata::TTreBlocchi<B>& t, int stato)
{
    return stato == 8 ? t.Slc : stato == 1 ? t.Sld : t.Slu;
}

std::string NomeProfiloAL(const nubrel::TInputMovra& m, int tipologia)
{
    if (tipologia < 1 || tipologia > m.EditorTipologie.numTipologie())
        return FormatoRel("%d", tipologia);
    return m.EditorTipologie.Tipologia(tipologia).Nome;
}

// The line on an existing material under assessment, "" for any other.
std::string MaterialeAL(const nubrel::TInputMovra& m, int tipologia)
{
    return checks::DescrizioneMaterialeEsistenteAsta(checks::MaterialeEsistenteAsta(m, tipologia));
}

// Whether any record of `materiale` holds the check of limit-state set
// `stato`: columns (steel isolators aside) and spans.
bool EsistonoVerificheAL(const nubrel::TInputMovra& m, uint8_t materiale, int stato)
{
    CartellaRecordRelazione();
    if (StatoRecordVerifiche(m, ".Colonne") == TStatoRecordVerifiche::Validi) {
        checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
        const int64_t n = checkdata::TColonna::FileSize();
        auto c = std::make_unique<checkdata::TColonna>();
        for (int64_t i = 0; i < n; ++i) {
            c->FileRead(i);
            if (c->Mater != materiale)
                continue;
            if (materiale == checkdata::MatAcciaio ? !c->Mat_ME.Isolatore && BloccoAL(c->Mat_ME.Blocchi, stato).Eseguita
                                                   : BloccoAL(c->Mat_LE, stato).Eseguita)
                return true;
        }
    }
    if (StatoRecordVerifiche(m, ".Campate") == TStatoRecordVerifiche::Validi) {
        checkdata::TAperturaAutomatica apertura(checkdata::FileCampate());
        const int64_t n = checkdata::TCampata::FileSize();
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < n; ++i) {
            c->FileRead(i);
            if (c->Mater != materiale)
                continue;
            if (materiale == checkdata::MatAcciaio ? BloccoAL(c->Mat_ME, stato).Eseguita
                                                   : BloccoAL(c->Mat_LE, stato).Eseguita)
                return true;
        }
    }
    return false;
}

// Before the members: both record files must belong to the model as it is
// (a stale file of either would mix old and new members), and some member
// of the material must hold its check. Otherwise one line says why and the
// paragraph is listed among the skipped ones.
bool RecordAsteUtilizzabiliAL(const nubrel::TInputMovra& m, uint8_t materiale, int stato, int id,
                              const std::string& elementi)
{
    TStatoRecordVerifiche stato1 = TStatoRecordVerifiche::Mancanti;
    for (const char* suffisso : {".Colonne", ".Campate"}) {
        const auto s = StatoRecordVerifiche(m, suffisso);
        if (s == TStatoRecordVerifiche::Obsoleti || s == TStatoRecordVerifiche::Danneggiati) {
            stato1 = s;
            break;
        }
        if (s == TStatoRecordVerifiche::Validi)
            stato1 = s;
    }
    std::string msg;
    if (stato1 == TStatoRecordVerifiche::Validi) {
        if (EsistonoVerificheAL(m, materiale, stato))
            return true;
        // The checks ran, but no member of the material holds one.
        msg = "Verifiche " + elementi + " non eseguite: nessun elemento ne riporta i risultati.";
    } else {
        msg = MessaggioRecordVerifiche(stato1, elementi);
    }
    ParagrafoNonVerificato(id, msg);
    return false;
}

// --- member blocks ---------------------------------------------------------

std::string RapportoAL(double r) { return std::isnan(r) ? std::string("-") : FormatoRel("%1.3f", r); }
std::string CombAL(int16_t c) { return c > 0 ? FormatoRel("%d", c) : std::string("-"); }

// The table of a member's checks, at the tables' size.
std::vector<TColonnaRel> ColonneMembroAL()
{
    return {{"Verifica", "", 1900}, {"CdC", "", 500},      {"Sez.", "", 500},
            {"Valori", "", 4600},   {"Rapporto", "", 800}, {"Esito", "", 600}};
}
constexpr TStileTabellaRel StileMembroAL{true, true, false};

// A row: a ratio of demand to capacity, which passes up to 1; one that is
// not a number was never computed and does not pass.
void RigaMembroAL(TTabellaRel& tab, const std::string& verifica, const std::string& comb, const std::string& sez,
                  const std::string& valori, double rapporto)
{
    tab.Riga({verifica, comb, sez, valori, RapportoAL(rapporto), TCellaRel::Esito(EsitoRapportoDomandaRel(rapporto))});
}

void EsitoMembroAL(double rapporto, bool superata, const std::string& causa)
{
    std::string t = "Rapporto sollecitazione/resistenza massimo: " + RapportoAL(rapporto) + " - ";
    t += superata ? "VERIFICA SODDISFATTA." : "VERIFICA NON SODDISFATTA: " + causa + ".";
    StampaRigaFormattata(t, !superata, 3);
}

// The failed check named by a timber outcome code.
std::string CausaLegnoAL(int32_t codice)
{
    switch (codice) {
    case 1:
    case 2: return "elemento non verificato a tensoflessione";
    case 3:
    case 4: return "elemento non verificato a pressoflessione";
    case 5: return "elemento non verificato per taglio";
    case 6: return "elemento non verificato per taglio-torsione";
    case 7: return "elemento non verificato per torsione";
    case 8:
    case 9: return "elemento non verificato alla instabilità";
    case 10:
    case 11: return "elemento non verificato allo svergolamento";
    case 26: return "verifica a presso-tenso-flessione non soddisfatta";
    default: return "verifica non soddisfatta";
    }
}

} // namespace

double RapportoMassimoAcciaio(const quarnet::TPontar_Output& o)
{
    using O = quarnet::TPontar_OffsetOutput;
    double r = 0;
    if (o.ResistenzaEseguita())
        r = std::max({r, double(o.RapportoResistenza()), double(o.Get<float>(O::RapportoTaglio))});
    if (o.StabilitaEseguita())
        r = std::max(r, double(o.RapportoStabilita()));
    if (o.DeformabilitaEseguita())
        r = std::max(r, double(o.RapportoDeformabilita()));
    if (o.Get<uint8_t>(O::GerarchiaVerificheEseguite) != 0)
        r = std::max({r, double(o.Get<float>(O::RapportoGerarchiaMomento)),
                      double(o.Get<float>(O::RapportoGerarchiaAssiale)),
                      double(o.Get<float>(O::RapportoGerarchiaTaglio))});
    return r;
}

double RapportoMassimoLegno(const quarnet::TQORVA_Result_Verifiche& o)
{
    using O = quarnet::TQORVA_OffsetOutput;
    double r = 0;
    if (o.FlessioneEseguita())
        r = std::max(r, double(o.Get<float>(O::RapportoFlessione)));
    if (o.TaglioEseguito())
        r = std::max(r, double(o.Get<float>(O::RapportoTaglio)));
    if (o.GetBoolean(O::StabilitaEseguita))
        r = std::max(r, double(o.Get<float>(O::RapportoStabilita)));
    if (o.GetBoolean(O::DeformabilitaEseguita))
        r = std::max(r, double(o.Get<float>(O::RapportoDeformabilita)));
    return r;
}

void StampaVerificaMembraturaAcciaio(const std::string& titolo, bool completa, const quarnet::TPontar_Output& o,
                                     const std::string& materiale)
{
    using O = quarnet::TPontar_OffsetOutput;
    StampaRigaFormattata(titolo, true, 0);
    ImpostaCarattereTesto();
    if (!materiale.empty())
        StampaRigaFormattata(materiale, false, 0);
    const int codice = o.CodiceErrore();
    if (!o.ResistenzaEseguita()) {
        // Nothing was computed: the member is not checked, never passed.
        StampaRigaFormattata("VERIFICA NON ESEGUITA: " + quarnet::Pontar_StringaErr(
                                 codice == quarnet::PontarOk ? int(quarnet::PontarDatiMancanti) : codice) + ".",
                             true, 3);
        RigaVuota();
        return;
    }
    TTabellaRel tab(ColonneMembroAL(), StileMembroAL);
    tab.Apri();
    // Forces of the check in N and N·mm; the report's units are daN and daN·m.
    const std::string resistenza =
        completa ? FormatoRel("Npl,Rd = %1.0f daN; Mpl,y,Rd = %1.0f daNm; Mpl,z,Rd = %1.0f daNm",
                              o.Get<float>(O::NplRd) / 10.0, o.Get<float>(O::MplyRd) / 10000.0,
                              o.Get<float>(O::MplzRd) / 10000.0)
                 : std::string();
    RigaMembroAL(tab, FormatoRel("Resistenza (classe %d)", o.ClasseSezione()), CombAL(o.Get<int16_t>(O::CombResistenza)),
                 CombAL(o.Get<int16_t>(O::SezResistenza)), resistenza, o.RapportoResistenza());
    // The check keeps the greatest shear ratio, not its combination.
    RigaMembroAL(tab, "Taglio", "-", "-",
                 completa ? FormatoRel("V pl,z,Rd = %1.0f daN", o.Get<float>(O::VplzRd) / 10.0) : std::string(),
                 o.Get<float>(O::RapportoTaglio));
    if (o.StabilitaEseguita())
        RigaMembroAL(tab, "Stabilità", CombAL(o.Get<int16_t>(O::CombStabilita)), "-",
                     completa ? FormatoRel("χy = %1.3f; χz = %1.3f; χLT = %1.3f; λy = %1.1f; λz = %1.1f; "
                                           "Nb,Rd = %1.0f daN; Mb,Rd = %1.0f daNm",
                                           o.Get<float>(O::Chi_y) + 0.0, o.Get<float>(O::Chi_z) + 0.0,
                                           o.Get<float>(O::Chi_LT) + 0.0, o.Get<float>(O::LambdaY) + 0.0,
                                           o.Get<float>(O::LambdaZ) + 0.0, o.Get<float>(O::NbRd) / 10.0,
                                           o.Get<float>(O::MbRd) / 10000.0)
                              : std::string(),
                     o.RapportoStabilita());
    if (o.DeformabilitaEseguita())
        RigaMembroAL(tab, "Deformabilità", CombAL(o.Get<int16_t>(O::CombDeformabilita)), "-",
                     completa ? FormatoRel("f = %1.2f mm", o.Get<float>(O::FrecciaMax) + 0.0) : std::string(),
                     o.RapportoDeformabilita());
    // Capacity design of a dissipative frame's member (NTC §7.5.4).
    const uint8_t gerarchia = o.Get<uint8_t>(O::GerarchiaVerificheEseguite);
    const std::string combG = CombAL(o.Get<int16_t>(O::CombGerarchia));
    if (gerarchia == 1) {
        RigaMembroAL(tab, "Gerarchia: MEd ≤ Mpl,Rd", combG, "-",
                     completa ? FormatoRel("Mpl,Rd = %1.0f daNm; Ω = %1.3f; γov = %1.2f", o.Get<float>(O::MplyRd) / 10000.0,
                                           o.Get<float>(O::GerarchiaValori) + 0.0, o.Get<float>(O::GerarchiaValori + 8) + 0.0)
                              : std::string(),
                     o.Get<float>(O::RapportoGerarchiaMomento));
        RigaMembroAL(tab, "Gerarchia: NEd ≤ 0,15 Npl,Rd", combG, "-",
                     completa ? FormatoRel("0,15 Npl,Rd = %1.0f daN", 0.15 * o.Get<float>(O::NplRd) / 10.0)
                              : std::string(),
                     o.Get<float>(O::RapportoGerarchiaAssiale));
        RigaMembroAL(tab, "Gerarchia: VEd,G + VEd,M ≤ 0,5 Vpl,Rd", combG, "-",
                     completa ? FormatoRel("VEd,M = %1.0f daN; VEd = %1.0f daN; 0,5 Vpl,Rd = %1.0f daN",
                                           o.Get<float>(O::TaglioGerarchiaMomenti) / 10.0,
                                           o.Get<float>(O::TaglioGerarchia) / 10.0, 0.5 * o.Get<float>(O::VplzRd) / 10.0)
                              : std::string(),
                     o.Get<float>(O::RapportoGerarchiaTaglio));
    } else if (gerarchia == 2) {
        RigaMembroAL(tab, "Gerarchia: VEd ≤ 0,5 Vpl,Rd", combG, "-",
                     completa ? FormatoRel("VEd = %1.0f daN; 0,5 Vpl,Rd = %1.0f daN", o.Get<float>(O::TaglioGerarchia) / 10.0,
                                           0.5 * o.Get<float>(O::VplzRd) / 10.0)
                              : std::string(),
                     o.Get<float>(O::RapportoGerarchiaTaglio));
    }
    tab.Chiudi();
    if (o.GetBoolean(O::GerarchiaNonApplicata))
        StampaRigaFormattata(quarnet::Pontar_StringaErr(quarnet::CodiceGerarchiaNonApplicata(o)) + ".", true, 3);
    EsitoMembroAL(RapportoMassimoAcciaio(o), o.Superata(), quarnet::Pontar_StringaErr(codice));
    RigaVuota();
}

void StampaVerificaMembraturaLegno(const std::string& titolo, const quarnet::TQORVA_Result_Verifiche& o,
                                   const std::string& materiale)
{
    using O = quarnet::TQORVA_OffsetOutput;
    StampaRigaFormattata(titolo, true, 0);
    ImpostaCarattereTesto();
    if (!materiale.empty())
        StampaRigaFormattata(materiale, false, 0);
    if (!o.Completata()) {
        StampaRigaFormattata("VERIFICA NON ESEGUITA: dati della sezione o del materiale mancanti.", true, 3);
        RigaVuota();
        return;
    }
    TTabellaRel tab(ColonneMembroAL(), StileMembroAL);
    tab.Apri();
    // Stresses of the check in N/mm²; the report's unit is daN/cm².
    if (o.FlessioneEseguita())
        RigaMembroAL(tab, "Flessione e sforzo normale", CombAL(o.Get<int16_t>(O::CombFlessione)),
                     CombAL(o.Get<int16_t>(O::SezFlessione)),
                     FormatoRel("kmod = %1.2f; kh = %1.2f; σm,d = %1.1f daN/cm²; fm,d = %1.1f daN/cm²",
                                o.Get<float>(O::Kmod) + 0.0, o.Get<float>(O::Kh) + 0.0,
                                o.Get<float>(O::SigmaM) * 10.0, o.Get<float>(O::FmD) * 10.0),
                     o.Get<float>(O::RapportoFlessione));
    if (o.TaglioEseguito())
        RigaMembroAL(tab, "Taglio", CombAL(o.Get<int16_t>(O::CombTaglio)), "-", "", o.Get<float>(O::RapportoTaglio));
    if (o.GetBoolean(O::StabilitaEseguita))
        RigaMembroAL(tab, "Stabilità", CombAL(o.Get<int16_t>(O::CombStabilita)), "-",
                     FormatoRel("kc,y = %1.3f; kc,z = %1.3f; kcrit = %1.3f", o.Get<float>(O::Kc_y) + 0.0,
                                o.Get<float>(O::Kc_z) + 0.0, o.Get<float>(O::Kcrit) + 0.0),
                     o.Get<float>(O::RapportoStabilita));
    if (o.GetBoolean(O::DeformabilitaEseguita))
        RigaMembroAL(tab, "Deformabilità", "-", "-",
                     FormatoRel("u ist = %1.2f mm; u fin = %1.2f mm", o.Get<float>(O::FrecciaIst) + 0.0,
                                o.Get<float>(O::FrecciaFin) + 0.0),
                     o.Get<float>(O::RapportoDeformabilita));
    tab.Chiudi();
    EsitoMembroAL(RapportoMassimoLegno(o), o.Superata(), CausaLegnoAL(o.Esito()));
    RigaVuota();
}

// --- timber ------------------------------------------------------------------

void StampaVerificheAsteLegno(int stato, const nubrel::TInputMovra& m, bool tabulati)
{
    StampaTitoloParagrafoNumerato(ProgettoNuovoAL(m) ? 3 : 4, " Aste in Legno.");
    if (!RecordAsteUtilizzabiliAL(m, checkdata::MatLegno, stato, stato == 8 ? 1026 : stato == 1 ? 2034 : 114,
                                  "delle aste in legno"))
        return;
    const int n = ++NumeroTabella;
    if (!tabulati) {
        StampaMinimoRiepilogoAL(false, stato);
        vantor::StampaCr3("Vedi Dati " + vantor::GeneraIndiceParagrafo() + " del Tabulato.");
        RigaVuota(2);
        return;
    }
    vantor::StampaCr3("Dati " + std::to_string(n) + " del Tabulato.");
    StampaVerifichePilastriLegno(stato, m);
    StampaVerificheTraviLegno(stato, m);
    RigaVuota(2);
}

void StampaVerifichePilastriLegno(int stato, const nubrel::TInputMovra& m)
{
    ImpostaCarattereTesto();
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
    const int64_t n = checkdata::TColonna::FileSize();
    auto c = std::make_unique<checkdata::TColonna>();
    for (int64_t i = 0; i < n; ++i) {
        c->FileRead(i);
        if (!PianoStampato(c->Piano) || c->Mater != checkdata::MatLegno)
            continue;
        const auto& b = BloccoAL(c->Mat_LE, stato);
        if (!b.Eseguita || !FiltroEsitoElemento(b.Risultati.Superata()))
            continue;
        std::string aste;
        ElencoNumeriAste(c->Aste, m, aste);
        StampaVerificaMembraturaLegno("Pilastro  - IMP. : " + m.DatiGenModello.getNomePiano(c->Piano) + " - Filo " +
                                          std::to_string(c->Filo) + " - [Asta " + aste +
                                          "] : " + NomeProfiloAL(m, c->Tipologia),
                                      b.Risultati, MaterialeAL(m, c->Tipologia));
    }
}

void StampaVerificheTraviLegno(int stato, const nubrel::TInputMovra& m)
{
    ImpostaCarattereTesto();
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileCampate());
    const int64_t n = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < n; ++i) {
        c->FileRead(i);
        if (!PianoStampato(c->Piano) || c->Mater != checkdata::MatLegno)
            continue;
        const auto& b = BloccoAL(c->Mat_LE, stato);
        if (!b.Eseguita || !FiltroEsitoElemento(b.Risultati.Superata()))
            continue;
        std::string aste;
        ElencoNumeriAste(c->Aste, m, aste);
        StampaVerificaMembraturaLegno("Trave - IMP. : " + m.DatiGenModello.getNomePiano(c->Piano) + " - Fili " +
                                          std::to_string(c->Ni) + ", " + std::to_string(c->Nf) + " - [Asta " + aste +
                                          "] : " + NomeProfiloAL(m, c->Tipologia),
                                      b.Risultati, MaterialeAL(m, c->Tipologia));
        vantor::StampaCr3("");
    }
}

// --- steel -------------------------------------------------------------------

void StampaTitoloAsteAcciaio(const nubrel::TInputMovra& m) { StampaTitoloParagrafoNumerato(ProgettoNuovoAL(m) ? 3 : 4, " Aste in Acciaio."); }

void DescrizioneTipoAstaAcciaio(int tipo, std::string& parola, std::string& estremi)
{
    switch (tipo) {
    case 3: parola = "Controvento"; break;
    case 4: parola = "Arcareccio"; break;
    case 5: parola = "Reticolare"; break;
    case 6: parola = "Tirante"; break;
    // A member the check names as none of these is a beam of the beam line:
    // never the word of the member printed before it.
    default: parola = "Trave"; break;
    }
    estremi = tipo == 5 ? "Nodi" : "Fili";
}

void StampaVerificheGenerichePilastriAcciaio(int stato, const nubrel::TInputMovra& m, bool tabulati)
{
    StampaTitoloParagrafoNumerato(ProgettoNuovoAL(m) ? 4 : 5, " Verifiche Generiche.");
    if (!RecordAsteUtilizzabiliAL(m, checkdata::MatAcciaio, stato, stato == 8 ? 1029 : stato == 1 ? 2036 : 1100,
                                  "delle aste in acciaio"))
        return;
    const int n = ++NumeroTabella;
    if (!tabulati) {
        StampaMinimoRiepilogoAL(true, stato);
        vantor::StampaCr3("Vedi Dati " + std::to_string(n) + ".I del Tabulato.");
        RigaVuota();
        return;
    }
    ImpostaCarattereTesto();
    vantor::StampaCr3("Dati " + std::to_string(n) + ".I");
    const bool completa = ImpostazioniRelazione.VerificaCompletaAcciaio;
    CartellaRecordRelazione();
    {
        checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
        const int64_t nr = checkdata::TColonna::FileSize();
        auto c = std::make_unique<checkdata::TColonna>();
        for (int64_t i = 0; i < nr; ++i) {
            c->FileRead(i);
            if (!PianoStampato(c->Piano) || c->Mater != checkdata::MatAcciaio || c->Mat_ME.Isolatore)
                continue;
            const auto& b = BloccoAL(c->Mat_ME.Blocchi, stato);
            if (!b.Eseguita || !FiltroEsitoElemento(b.Output.Superata()))
                continue;
            std::string aste;
            ElencoNumeriAste(c->Aste, m, aste);
            StampaVerificaMembraturaAcciaio("Pilastro  - IMP. : " + m.DatiGenModello.getNomePiano(c->Piano) +
                                                " - Filo " + std::to_string(c->Filo) + " - [Asta " + aste +
                                                "] : " + NomeProfiloAL(m, c->Tipologia),
                                            completa, b.Output, MaterialeAL(m, c->Tipologia));
        }
    }
    RigaVuota();
    StampaVerificheAsteAcciaioTravate(stato, m, tabulati);
}

void StampaVerificheAsteAcciaioTravate(int stato, const nubrel::TInputMovra& m, bool tabulati)
{
    if (!tabulati)
        return;
    ImpostaCarattereTesto();
    const bool completa = ImpostazioniRelazione.VerificaCompletaAcciaio;
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileCampate());
    const int64_t nr = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < nr; ++i) {
        c->FileRead(i);
        if (!PianoStampato(c->Piano) || c->Mater != checkdata::MatAcciaio)
            continue;
        const auto& b = BloccoAL(c->Mat_ME, stato);
        if (!b.Eseguita || !FiltroEsitoElemento(b.Output.Superata()))
            continue;
        std::string parola, estremi, aste;
        DescrizioneTipoAstaAcciaio(b.Input.TipoAstaTravata(), parola, estremi);
        ElencoNumeriAste(c->Aste, m, aste);
        StampaVerificaMembraturaAcciaio(parola + " - IMP. : " + m.DatiGenModello.getNomePiano(c->Piano) + " - " +
                                            estremi + " " + std::to_string(c->Ni) + ", " + std::to_string(c->Nf) +
                                            " - [Asta " + aste + "] : " + NomeProfiloAL(m, c->Tipologia),
                                        completa, b.Output, MaterialeAL(m, c->Tipologia));
        vantor::StampaCr3("");
    }
}

// --- lateral displacement of steel columns ---------------------------------

namespace {

#pragma pack(push, 1)
struct TRecordSpostamentoAL {
    int32_t A = 0;        // storey (single column) or fixed line (column line)
    uint8_t Escluso = 0;
    int32_t B = 0;        // column member (global number) or top storey (column line)
    int32_t C = 0;
    float Dx = 0, Dy = 0, H = 0, Lim = 0;
    uint8_t Esito = 0, Flag = 0;
};
#pragma pack(pop)
static_assert(sizeof(TRecordSpostamentoAL) == 31);

struct TFileSpostamentiAL {
    const char* suffisso;
    const char* titolo;
    bool pilastrata;
};

// The files in the order of the tables, with the set each belongs to.
struct TInsiemeSpostamentiAL {
    bool attivo;
    float limite, limiteT;
    const char* etichetta;
    TFileSpostamentiAL singolo, linea;
};

std::vector<TInsiemeSpostamentiAL> InsiemiSpostamentiAL()
{
    const auto& s = checkdata::PreferenzeVerifiche().Sld;
    return {
        {static_cast<bool>(s.EseguiVerificaR), s.Drp_acc_r, s.Drp_acc_rT, "SLE Caratteristiche\t: ",
         {".VerificaSLEr2", "Combinazioni Caratteristiche", false}, {".VerificaSLEr3", "Combinazioni Caratteristiche", true}},
        {static_cast<bool>(s.EseguiVerificaF), s.Drp_acc_f, s.Drp_acc_fT, "SLE Frequenti\t\t: ",
         {".VerificaSLEf2", "Combinazioni Frequenti", false}, {".VerificaSLEf3", "Combinazioni Frequenti", true}},
        {static_cast<bool>(s.EseguiVerificaQ), s.Drp_acc_q, s.Drp_acc_qT, "SLE Quasi permanenti\t: ",
         {".VerificaSLEq2", "Combinazioni Quasi Permanenti", false},
         {".VerificaSLEq3", "Combinazioni Quasi Permanenti", true}},
    };
}

// The state of the displacement files of the sets switched on: missing
// when none exists, stale when the check run's stamp names another
// calculation or the model changed after it, not valid when the stamp
// says so, damaged when one is not made of whole records.
TStatoRecordVerifiche StatoSpostamentiAL(const nubrel::TInputMovra& m, bool piuPiani)
{
    bool qualcuno = false;
    const fs::path calcolo = NomeFileTmpRel + calcrun::SuffissoCalcolo;
    std::error_code ec;
    for (const auto& ins : InsiemiSpostamentiAL()) {
        if (!ins.attivo)
            continue;
        for (const auto* f : {&ins.singolo, &ins.linea}) {
            if (f->pilastrata && !piuPiani)
                continue;
            const fs::path file = NomeFileTmpRel + f->suffisso;
            if (NomeFileTmpRel.empty() || !fs::exists(file, ec))
                continue;
            qualcuno = true;
            if (m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo != 2 || !fs::exists(calcolo, ec))
                return TStatoRecordVerifiche::Obsoleti;
            // The calculation and the model the drifts were made on: the
            // check run's stamp of the drift files.
            if (const auto s = StatoTimbroRecordVerifiche(m, checkdata::TFamigliaRecord::Spostamenti);
                s != TStatoRecordVerifiche::Validi)
                return s;
            const auto dim = fs::file_size(file, ec);
            if (ec || dim % sizeof(TRecordSpostamentoAL) != 0)
                return TStatoRecordVerifiche::Danneggiati;
        }
    }
    return qualcuno ? TStatoRecordVerifiche::Validi : TStatoRecordVerifiche::Mancanti;
}

// The column on a fixed line at a storey: the section type and number of
// its member (the section the model solves and the checks use); the
// column table of the model when no member stands there.
nubrel::TPilastro ColonnaSpostamentiAL(const nubrel::TInputMovra& m, int filo, int piano)
{
    if (piano >= 0 && piano <= m.GestioneAste.numPiani())
        for (int n = 1; n <= m.GestioneAste.numElementi(piano); ++n) {
            const auto a = m.GestioneAste.getAsta1(piano, n);
            if (a.TipoAsta == nubrel::TTipoAsta::Pilastro && a.Filo1 == filo && a.Sezione > 0) {
                nubrel::TPilastro p;
                p.Sezione = a.Sezione;
                p.NumAsta = n;
                return p;
            }
        }
    return m.Pilastri.getPilastro(filo, piano);
}

bool ColonnaDaAstaAL(const nubrel::TInputMovra& m, int glob, int piano, nubrel::TPilastro& p, int& filo)
{
    if (glob < 1 || glob > m.GestioneAste.getNumElemsGlob())
        return false;
    int s = 0, n = 0;
    nubrel::TAstaMovra a;
    m.GestioneAste.getAstaGlob(glob, s, n, a);
    if (s != piano || a.TipoAsta != nubrel::TTipoAsta::Pilastro || a.Sezione <= 0)
        return false;
    p = {};
    p.Sezione = a.Sezione;
    p.NumAsta = n;
    filo = a.Filo1;
    return true;
}

void TabellaSpostamentiAL(const nubrel::TInputMovra& m, const TFileSpostamentiAL& f)
{
    ImpostaCarattereTabelle();
    const fs::path file = NomeFileTmpRel + f.suffisso;
    std::error_code ec;
    if (!fs::exists(file, ec))
        return;
    std::ifstream in(file, std::ios::binary);
    const std::string d = Rtf_Fs + (f.pilastrata ? "D" : "d") + Rtf_Ft;
    TStileTabellaRel stile;
    stile.CarattereTabelle = true;
    TTabellaRel tab(std::vector<TColonnaRel>(10, TColonnaRel{"", "", 1000}), stile);
    tab.SenzaTitoli();
    int righe = 0, r = 0;
    TRecordSpostamentoAL rec;
    while (in.read(reinterpret_cast<char*>(&rec), sizeof rec)) {
        ++r;
        if (rec.Escluso != 0)
            continue;
        int filo = f.pilastrata ? rec.A : rec.B;
        const int piano = f.pilastrata ? rec.B : rec.A;
        if (piano < 0 || piano > nubrel::MaxPiani)
            continue;
        nubrel::TPilastro p;
        // The drift check names a single column by its member's global
        // number; a number that is no column of the record's storey is
        // taken as the column's fixed line.
        if (f.pilastrata || !ColonnaDaAstaAL(m, rec.B, piano, p, filo)) {
            if (filo < 1 || filo > m.FiliFissi.numFili())
                continue;
            p = ColonnaSpostamentiAL(m, filo, piano);
        }
        if (p.Sezione < 1 || p.Sezione > m.EditorTipologie.numTipologie() ||
            m.EditorTipologie.Tipologia(p.Sezione).TipoMateriale != checkdata::MatAcciaio)
            continue;
        if (f.pilastrata && p.NumAsta == 0)
            continue;
        if (!tab.Aperta()) {
            tab.Apri();
            std::vector<bool> unione(10, true);
            unione[9] = false;
            tab.Riga({f.titolo}, unione, true);
            tab.RigaRtf({"Pil", "Asta", "Imp.", "Filo", "Tipo Sez.", d + "X [cm]", d + "Y [cm]", "H [cm]",
                         d + "lim [cm]", "Esito"},
                        {}, true);
        }
        ++righe;
        tab.Riga({TCellaRel::Intero(f.pilastrata ? righe : r), TCellaRel::Intero(p.NumAsta),
                  m.DatiGenModello.getNomePiano(piano), TCellaRel::Intero(filo), TCellaRel::Intero(p.Sezione),
                  TCellaRel::Numero(rec.Dx, "%1.4f"), TCellaRel::Numero(rec.Dy, "%1.4f"),
                  TCellaRel::Numero(rec.H, "%1.4f"), TCellaRel::Numero(rec.Lim, "%1.4f"),
                  TCellaRel::Esito(EsitoFlagRel(checkdata::FlagSuperata(rec.Esito)))});
    }
    tab.ChiudiSenzaTesto();
    vantor::StampaCr3("");
}

} // namespace

void StampaVerificaSpostamentiLaterali(const nubrel::TInputMovra& m, bool tabulati)
{
    StampaTitoloParagrafoNumerato(4, " Verifica degli spostamenti laterali");
    vantor::StampaBold = false;
    ImpostaCarattereTesto();
    const bool piuPiani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani > 1;
    // The table number is taken in every case, so that the references of a
    // main report and the captions of its results listing agree.
    const int n = ++NumeroTabella;
    const auto stato = StatoSpostamentiAL(m, piuPiani);
    if (stato != TStatoRecordVerifiche::Validi) {
        const std::string msg = MessaggioRecordVerifiche(stato, "degli spostamenti laterali delle colonne in acciaio");
        StampaRigaFormattata(msg, true, 3);
        RigaVuota(2);
        ParagrafiSaltati.push_back({1600, DidascaliaParagrafo(1600), msg});
        return;
    }
    vantor::Stampa3("Ai sensi del punto 4.2.4.2.2 delle NTC vengono controllati gli spostamenti laterali alle sommità delle ");
    vantor::Stampa3("colonne per le combinazioni S.L.E. delle azioni, i quali devono limitarsi ad una frazione dell’altezza della ");
    vantor::Stampa3("colonna e dell’altezza complessiva dell’edificio valutata sulla base degli effetti sugli elementi portati, della ");
    vantor::StampaCr3("qualità del comfort richiesto alla costruzione e delle eventuali implicazioni di una eccessiva "
                      "deformabilità sul valore dei carichi agenti.");
    vantor::StampaCr3("");
    vantor::StampaCr3("I valori limite imposti sono dunque, nel caso specifico:");
    const auto insiemi = InsiemiSpostamentiAL();
    for (const auto& ins : insiemi)
        if (ins.attivo)
            vantor::StampaGenCr3(std::string(ins.etichetta) + Rtf_Fs + "d" + Rtf_Ft +
                                 FormatoRel("/h < %1.5f", ins.limite + 0.0));
    vantor::StampaCr3("");
    vantor::StampaCr3("e");
    vantor::StampaCr3("");
    for (const auto& ins : insiemi)
        if (ins.attivo)
            vantor::StampaGenCr3(std::string(ins.etichetta) + Rtf_Fs + "D" + Rtf_Ft +
                                 FormatoRel("/H < %1.5f", ins.limiteT + 0.0));
    vantor::StampaCr3("");
    vantor::Stampa3("Dove i valori di \"H\" e \"h\" rappresentano rispettivamente l’altezza totale dell’intera pilastrata e "
                    "del singolo ");
    vantor::StampaCr3("pilastro contenuto nella pilastrata stessa, mentre \"D\" e \"d\" sono gli spostamenti massimi in "
                      "testa alla pilastrata ed al pilastro.");
    vantor::StampaCr3("");
    vantor::StampaCr3("Di seguito vengono riportati i risultati ottenuti su tutte le colonne interessate da tali verifiche.");
    vantor::StampaCr3("");
    if (!tabulati) {
        vantor::StampaCr3("Vedi tabelle " + std::to_string(n) + ".I");
    } else {
        const std::string d = Rtf_Fs + "d" + Rtf_Ft;
        vantor::StampaGenCr3(d + "x\t: spostamento massimo riscontrato in direzione x;");
        vantor::StampaGenCr3(d + "y\t: spostamento massimo riscontrato in direzione y;");
        vantor::StampaGenCr3(d + "lim\t: spostamento limite ammesso per il singolo pilastro;");
        StampaRigaRtfTabulata("Esito\t: Esito della verifica : V = VERIFICATA;");
        StampaRigaRtfTabulata("\t\t\t\t     : NV = NON VERIFICATA;");
        vantor::StampaCr3("");
        vantor::StampaCr3("Tabelle " + std::to_string(n) + ".I");
        for (const auto& ins : insiemi) {
            if (!ins.attivo)
                continue;
            TabellaSpostamentiAL(m, ins.singolo);
            if (piuPiani)
                TabellaSpostamentiAL(m, ins.linea);
        }
    }
    vantor::StampaCr3("");
}

} // namespace report
