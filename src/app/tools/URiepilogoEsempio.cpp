#include "app/tools/URiepilogoEsempio.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "app/archive/UGestioneArchivi.h"
#include "app/results/UReazioniProgetto.h"
#include "app/results/URiepilogoVerifiche.h"
#include "app/results/UValidazioneCalcolo.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/global/UControlliGlobaliCalcolo.h"
#include "checks/joints/UUnioniAcciaioPGA.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/results/URisultatiElementi_Xlam.h"
#include "checks/run/UVerifiche.h"
#include "modules/udf/UDF_Elaborazione.h"
#include "platform/corlin/Fem_Fili.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UStatoRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace app {

namespace {

using checks::TEsitoElemento;
using checks::TFamigliaVerifica;
using checks::TTipoFaseVerifica;

// One line of the summary: no line break and no field separator inside.
std::string SuUnaRiga(std::string t)
{
    for (char& c : t)
        if (c == '\n' || c == '\r' || c == '|')
            c = c == '|' ? '/' : ' ';
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

const char* TestoEsito(TEsitoElemento e)
{
    switch (e) {
    case TEsitoElemento::Superato: return "V";
    case TEsitoElemento::Fallito: return "NV";
    case TEsitoElemento::NonVerificato: return "non verificato";
    case TEsitoElemento::NonRichiesto: return "senza verifica";
    }
    return "?";
}

// The phase as the run captions it, without the leading "Verifica " and
// the code and method it appends; the joint phases, which share one
// caption, told apart.
std::string NomeFase(const std::string& didascalia, TTipoFaseVerifica f)
{
    switch (f) {
    case TTipoFaseVerifica::FaseGerResPro: return "Nodi Strutturali (gerarchia delle resistenze, progetto)";
    case TTipoFaseVerifica::FaseGerResVer: return "Nodi Strutturali (gerarchia delle resistenze, verifica)";
    case TTipoFaseVerifica::FaseVerNodiEsitoGlob: return "Nodi Strutturali (esito globale)";
    default: break;
    }
    if (didascalia.empty())
        return "fase " + std::to_string(static_cast<int>(f));
    std::string d = didascalia.substr(0, didascalia.find(" - ["));
    const std::string v = "Verifica ";
    return d.rfind(v, 0) == 0 ? d.substr(v.size()) : d;
}

// The result rows of record `indice` of the family, as the result windows
// build them; nothing for a kind the results layer has no rows of.
std::optional<checks::TRisultatiElemento> RigheElemento(const nubrel::TInputMovra& m, const std::string& base,
                                                        TFamigliaVerifica fam, int64_t indice)
{
    const checks::TNormaRisultati n = checks::NormaRisultatiModello(m);
    const auto& cod = m.DatiGenModello.StrutturaDatiGenerali.Codici;
    const bool nuovaNorma = cod.Normativa == vantor::TNormativa::DM2008 || cod.Normativa == vantor::TNormativa::DM2018;
    switch (fam) {
    case TFamigliaVerifica::Campate: {
        const auto c = checks::LeggiCampataRisultati(base, indice, &m);
        if (c->Mater == checkdata::MatCA)
            return checks::RisultatiCampataCA(*c, nuovaNorma, cod.Normativa, false,
                                              checks::RinforziTaglioCampataModello(m, *c));
        if (c->Mater == checkdata::MatAcciaio)
            return checks::RisultatiCampataAcciaio(*c, n);
        if (c->Mater == checkdata::MatLegno)
            return checks::RisultatiCampataLegno(*c, n);
        return {};
    }
    case TFamigliaVerifica::Colonne: {
        const auto c = checks::LeggiColonnaRisultati(base, indice, &m);
        if (c->Mater == checkdata::MatCA && c->Mat_CA.SezComp)
            return checks::RisultatiColonnaComposta(*c, n);
        if (c->Mater == checkdata::MatCA)
            return checks::RisultatiColonnaCA(*c, nuovaNorma, cod.Normativa, false,
                                              checks::RinforziTaglioColonnaModello(m, *c));
        if (c->Mater == checkdata::MatAcciaio && !c->Mat_ME.Isolatore)
            return checks::RisultatiColonnaAcciaio(*c, n);
        if (c->Mater == checkdata::MatLegno)
            return checks::RisultatiColonnaLegno(*c, n);
        return {};
    }
    case TFamigliaVerifica::Pareti: {
        const auto p = checks::LeggiPareteRisultati(base, indice, &m);
        const bool generica = checks::PareteRisultatiGenerica(*p);
        if (p->Mater == checkdata::MatCA)
            return generica ? checks::RisultatiPareteGenericaCA(*p, n) : checks::RisultatiPareteCA(*p);
        if (p->Mater == checkdata::MatMuratura)
            return checks::RisultatiPareteMuratura(
                *p, checks::OpzioniMuraturaPreferenze(cod.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto));
        if (p->Mater == checkdata::MatLegno)
            return checks::RisultatiPareteXlam(*p);
        return {};
    }
    case TFamigliaVerifica::NodiStru:
        return checks::RisultatiNodoStrutturale(*checks::LeggiNodoStruRisultati(base, indice, &m), n);
    case TFamigliaVerifica::Platee: {
        const auto p = checks::LeggiPlateaRisultati(base, indice, &m);
        const uint8_t mat = p.Record->Get<uint8_t>(checkdata::TPLatea::Mater);
        if (mat == checkdata::MatCA)
            return checks::RisultatiPlateaCA(p, n);
        if (mat == checkdata::MatLegno)
            return checks::RisultatiPlateaXlam(p);
        return {};
    }
    case TFamigliaVerifica::Solai:
        return checks::RisultatiStrisciaSolaio(checks::LeggiStrisciaRisultati(base, indice, &m), n);
    case TFamigliaVerifica::Plinti: {
        const auto p = checks::LeggiPlintoRisultati(base, indice, &m);
        return checks::RisultatiPlinto(p, n, checks::OpzioniPlintoModello(m, p.Record));
    }
    case TFamigliaVerifica::Balconi:
        return checks::RisultatiBalcone(checks::LeggiBalconeRisultati(base, indice, &m), n);
    case TFamigliaVerifica::Tamponamenti:
        return checks::RisultatiTamponamento(checks::LeggiTamponamentoRisultati(base, indice, &m), n,
                                             static_cast<int>(cod.TipoIntervento));
    default: return {};
    }
}

// The element's least safety factor over all its result rows, as printed
// there ("-" when it has none), then every factor row with the path of its
// group ("Slv/Base/Taglio 1.52"), so that a check that does not govern the
// element is summarised too.
std::string CoefficientiElemento(const nubrel::TInputMovra& m, const std::string& base, TFamigliaVerifica fam,
                                 int64_t indice)
{
    try {
        const auto r = RigheElemento(m, base, fam, indice);
        if (!r)
            return "-";
        return CoefficientiRisultati(*r);
    } catch (const std::exception& e) {
        return SuUnaRiga(std::string("errore: ") + e.what());
    }
}

} // namespace

std::string CoefficientiRisultati(const checks::TRisultatiElemento& r)
{
    const auto numero = [&](int k, double& x) {
        const std::string& v = r.Righe[static_cast<std::size_t>(k)].Valore;
        char* fine = nullptr;
        x = std::strtod(v.c_str(), &fine);
        return fine != v.c_str() && std::isfinite(x);
    };
    const int k = checks::CoeffMinimoFigli(r, -1);
    if (k < 0)
        return "-";
    double x = 0;
    numero(k, x);
    std::string s = NumeroRiepilogo(x);
    for (std::size_t i = 0; i < r.Righe.size(); ++i) {
        const auto& riga = r.Righe[i];
        if (!checks::RigaCoeffSicurezza(riga) || !numero(static_cast<int>(i), x))
            continue;
        std::string percorso = riga.Didascalia == "S" ? std::string() : riga.Didascalia;
        for (int p = riga.Padre; p >= 0; p = r.Righe[static_cast<std::size_t>(p)].Padre)
            percorso = r.Righe[static_cast<std::size_t>(p)].Didascalia + (percorso.empty() ? "" : "/") + percorso;
        s += " | " + SuUnaRiga(percorso) + " " + NumeroRiepilogo(x);
    }
    return s;
}

namespace {

std::string Contatori(const checks::TContatoriVerifiche& c)
{
    std::ostringstream s;
    s << "elementi " << c.Elementi << " | superati " << c.Superati << " | falliti " << c.Falliti
      << " | non verificati " << c.NonVerificati << " | senza verifica " << c.NonRichiesti;
    return s.str();
}

struct TElementoRiepilogo {
    TTipoFaseVerifica Fase;
    int Indice;
    std::string Nome;
    TEsitoElemento Esito;
};

} // namespace

std::string NumeroRiepilogo(double v)
{
    if (!std::isfinite(v))
        return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
    char b[32];
    std::snprintf(b, sizeof b, "%.4g", v);
    std::string s = b;
    if (s == "-0")
        s = "0";
    return s;
}

std::string RiepilogoEsempio(const fs::path& archivio, const fs::path& cartellaLavoro)
{
    return RiepilogoEsempio(archivio, cartellaLavoro, nullptr);
}

namespace {

// The archive opened as the program opens it, into its working folder, with
// its check preferences in force.
struct TProgettoAperto {
    TAmbienteArchivi amb;
    nubrel::TInputMovra m;
    std::unique_ptr<TGestioneArchivi> archivi;
    std::string base;
};

void ApriProgetto(const fs::path& archivio, const fs::path& cartellaLavoro, TProgettoAperto& p)
{
    if (!fs::is_regular_file(archivio))
        throw vantor::EMovra("Archivio \"" + archivio.string() + "\" non trovato.");
    for (const char* d : {"exe", "tmp", "prog"})
        fs::create_directories(cartellaLavoro / d);
    const fs::path copia = cartellaLavoro / "prog" / archivio.filename();
    fs::copy_file(archivio, copia, fs::copy_options::overwrite_existing);

    p.amb.pathExe = (cartellaLavoro / "exe").string();
    p.amb.cartellaTemp = (cartellaLavoro / "tmp").string();
    p.amb.nomeProgramma = "movra";
    p.amb.leggiRigaComando = false;
    p.archivi = std::make_unique<TGestioneArchivi>("mvq", "Movra", std::vector<std::string>{},
                                                   std::vector<bool>{}, false, false, p.amb);
    int esitoApertura = -1;
    p.archivi->FOnEventLeggeFiles = [&](bool) {
        bool conv = false;
        p.m.ApriFile(p.archivi->NomeFileTmp(), false, conv, esitoApertura);
    };
    p.archivi->SetNomeFile(copia.string());
    if (!p.archivi->ApriFile(false) || esitoApertura != 0)
        throw vantor::EMovra("Impossibile aprire l'archivio \"" + archivio.string() + "\".");
    p.base = p.archivi->NomeFileTmp();
    // The archive's check preferences, read as the program reads them on
    // opening it.
    checkdata::LeggiPreferenzeVerifiche(p.m, p.base, true);
    // A building under assessment by its linear assessment: the pushover
    // is the calculation's business, not this summary's.
    if (p.m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi == 2)
        p.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) { g.Codici.TipoAnalisi = 1; });
}

// One run of the road on the opened project: its linear calculation into
// `lin` (the program keeps one calculation object for the project), the
// global checks, the elements and the check run; the summary, with the
// messages shown from `primoMessaggio` on.
std::string CorsaRiepilogo(TProgettoAperto& pa, corlin::TDatiCalcoloSEF& lin, const fs::path& archivio,
                           vantor::TDialoghiScriptati& dialoghi, std::size_t primoMessaggio, int fili,
                           const std::function<void(TProgettoVerificato&)>& poi)
{
    nubrel::TInputMovra& m = pa.m;
    const std::string& base = pa.base;
    lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
    if (!calcrun::CalcolaLineareSenzaFinestra(m, lin, base))
        throw vantor::EMovra("Calcolo lineare non riuscito su \"" + archivio.string() + "\".");
    // As the calculation action ends: the check files of the results before
    // are removed, to be made again from these.
    TReazioniProgetto reazioni(*pa.archivi);
    reazioni.aganci.StatoModello = [&m] {
        TStatoModelloArchivio s;
        s.tipoAnalisi = m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi;
        return s;
    };
    reazioni.EliminaFileVerifiche();
    // The check action's road without its windows: the drawing data to be
    // made again from its results, the global checks, the elements, the run.
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoGraficizzazione = 0;
    reazioni.EliminaFileGraficizzazione();
    checkdata::ImpostaNomeFileTmp(base);
    checks::CalcolaControlliGlobali(m, lin, base, checkdata::PreferenzeVerifiche());
    checks::GeneraElementiVerifiche(m, *lin.GetPSefInput(), lin, nullptr, 0);

    std::vector<TElementoRiepilogo> elementi;
    std::map<TTipoFaseVerifica, std::string> fasi;
    checks::TMotoreVerifiche mv(m, base, lin.getNomeFileCalcolo());
    checks::TGiornaleVerifiche giornale;
    mv.Giornale = &giornale;
    mv.NumThread = fili > 0 ? fili : 4;
    mv.Vista.InizioFase = [&](TTipoFaseVerifica f, int) { fasi[f] = NomeFase(mv.Didascalia, f); };
    mv.DopoElemento = [&](TTipoFaseVerifica f, int k, const checks::TRisultatoElemento& r) {
        fasi.try_emplace(f, NomeFase(mv.Didascalia, f));
        // An element told again (the beams' second check) keeps its line
        // with the outcome it ends with.
        for (auto& e : elementi)
            if (e.Fase == f && e.Indice == k) {
                e.Esito = r.Esito;
                return;
            }
        const auto& elenco = mv.ElencoElementiDaVerificare;
        elementi.push_back({f, k,
                            static_cast<std::size_t>(k) < elenco.size() ? elenco[static_cast<std::size_t>(k)]
                                                                        : std::to_string(k + 1),
                            r.Esito});
    };
    const bool eseguite = mv.Esegui(false);

    std::ostringstream s;
    s << "archivio | " << archivio.filename().string() << "\n";
    {
        const corlin::TSefDatiModi modi = lin.GetDatiModi(corlin::TV_SLV);
        s << "periodi SLV";
        for (std::size_t i = 1; i < modi.Modi.size() && i <= 3; ++i)
            s << " | T" << i << " " << NumeroRiepilogo(modi.Modi[i].Periodo);
        s << "\n";
        double tx = 0, ty = 0;
        lin.getPrimiPeriodi(corlin::TV_SLV, tx, ty);
        s << "periodi primi SLV | Tx " << NumeroRiepilogo(tx) << " | Ty " << NumeroRiepilogo(ty) << "\n";
        s << "masse SLV | totale X " << NumeroRiepilogo(modi.MassaTotale[0]) << " | totale Y "
          << NumeroRiepilogo(modi.MassaTotale[1]) << " | raggiunta X " << NumeroRiepilogo(modi.MassaRaggiunta[0])
          << " | raggiunta Y " << NumeroRiepilogo(modi.MassaRaggiunta[1]) << "\n";
    }
    s << "esito | " << SuUnaRiga(mv.MessaggioFinale) << "\n";
    s << "totale | " << Contatori(mv.Totali) << "\n";
    for (const auto& [f, c] : mv.PerFase)
        s << "fase | " << (fasi.count(f) ? fasi[f] : NomeFase(std::string(), f)) << " | " << Contatori(c) << "\n";
    for (const auto& e : elementi) {
        const TFamigliaVerifica fam = checks::FamigliaDellaFase(e.Fase);
        const bool verificato = e.Esito == TEsitoElemento::Superato || e.Esito == TEsitoElemento::Fallito;
        s << "elemento | " << fasi[e.Fase] << " | " << e.Indice + 1 << " | " << SuUnaRiga(e.Nome) << " | "
          << TestoEsito(e.Esito) << " | " << (verificato ? CoefficientiElemento(m, base, fam, e.Indice) : "-")
          << "\n";
    }
    for (std::size_t i = primoMessaggio; i < dialoghi.mostrati.size(); ++i)
        s << "messaggio | " << SuUnaRiga(dialoghi.mostrati[i].testo) << "\n";
    if (poi) {
        vantor::TDialoghiScriptati* mostrati = &dialoghi;
        TProgettoVerificato p{m, lin, base, pa.archivi->NomeArch()};
        p.VerificheEseguite = eseguite;
        p.MessaggioFinale = mv.MessaggioFinale;
        p.Elementi = mv.Totali.Elementi;
        p.Messaggi = [mostrati] {
            std::vector<std::string> t;
            for (const auto& d : mostrati->mostrati)
                t.push_back(d.testo);
            return t;
        };
        poi(p);
    }
    return s.str();
}


} // namespace

std::string RiepilogoEsempio(const fs::path& archivio, const fs::path& cartellaLavoro,
                             const std::function<void(TProgettoVerificato&)>& poi)
{
    const auto r = RiepiloghiCorseRipetute(archivio, cartellaLavoro, 1, [&poi](TProgettoVerificato& p, int) {
        if (poi)
            poi(p);
    });
    return r.front();
}

std::vector<std::string> RiepiloghiCorseRipetute(const fs::path& archivio, const fs::path& cartellaLavoro, int corse,
                                                 const std::function<void(TProgettoVerificato&, int)>& poi, int fili)
{
    struct TFili {
        int prima = corlin::fem::FiliCalcolo::Richiesti();
        ~TFili() { corlin::fem::FiliCalcolo::Richiesti(prima); }
    } filiPrima;
    if (fili > 0)
        corlin::fem::FiliCalcolo::Richiesti(fili);
    // The steel nodes of a building under assessment checked on their
    // stored joints, as the program checks them: the road installs the
    // joints module's check itself (a caller's own is kept) and gives back
    // what was installed before.
    struct TUnioniAcciaio {
        checks::TVerificatoreUnioniAcciaioPGA verificatore = checks::VerificatoreUnioniAcciaioPGA();
        checks::TUnioniAcciaioFuoriDaiNodi fuori = checks::UnioniAcciaioFuoriDaiNodiPGA();
        TUnioniAcciaio()
        {
            if (!verificatore)
                udf::InstallaVerificaUnioniAcciaioPGA();
        }
        ~TUnioniAcciaio()
        {
            checks::ImpostaVerificatoreUnioniAcciaioPGA(verificatore);
            checks::ImpostaUnioniAcciaioFuoriDaiNodi(fuori);
        }
    } unioniAcciaio;
    // Messages of the run are kept in the summary, never waited on.
    auto scriptati = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dialoghi = scriptati.get();
    struct TRipristino {
        std::unique_ptr<vantor::Dialoghi> vecchi;
        ~TRipristino() { vantor::InstallaDialoghi(std::move(vecchi)); }
    } ripristino{vantor::InstallaDialoghi(std::move(scriptati))};

    TProgettoAperto pa;
    ApriProgetto(archivio, cartellaLavoro, pa);
    corlin::TDatiCalcoloSEF lin;
    std::vector<std::string> riepiloghi;
    for (int k = 1; k <= corse; ++k) {
        const std::size_t primo = dialoghi->mostrati.size();
        riepiloghi.push_back(CorsaRiepilogo(pa, lin, archivio, *dialoghi, primo, fili, [&](TProgettoVerificato& p) {
            if (poi)
                poi(p, k);
        }));
    }
    return riepiloghi;
}

report::TEsitoRelazione ScriviRelazioneProgetto(TProgettoVerificato& p, const fs::path& rtf)
{
    nubrel::TInputMovra& m = p.Modello;
    report::TStatiLimite riepilogo;
    riepilogo.InizializzaDati();
    riepilogo.NumPiani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    EseguiValidazioneCalcolo(m, p.Calcolo, checkdata::PreferenzeVerifiche(), riepilogo);
    CompilaRiepilogoVerifiche(m, p.Base, riepilogo);
    riepilogo.ScriviFile(p.Base + ".Ovrum");
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;

    report::ImpostaContestoRelazione(m, p.Calcolo.GetSefInputCondiviso(), p.Base, p.NomeArchivio);
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    report::CombinazioniStampate.clear();
    report::StatoImmaginiParagrafi.fill(0);
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], true);
    struct TRilascio {
        ~TRilascio()
        {
            report::ChiudiCalcoliRelazione();
            report::InputMovraRel = nullptr;
            report::SefInputRel.reset();
        }
    } rilascio;
    return report::CreaRelazioneSuFile(rtf);
}

} // namespace app
