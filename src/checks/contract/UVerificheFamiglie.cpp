/*
 * Picks the checker for one element, runs it under guard and turns what it returns or throws into
 * a single result, with the outcome also written in the element's record. An entry looks the
 * checker up in the registry by material, phase or family; with none found the element is left
 * unchecked, otherwise the guarded run takes over. The checkers draw on a worker's resources,
 * which open the results reader, envelopes, model summary and preferences on first use and then
 * keep them. The seismic factor therefore has to be set before the envelopes are first asked for.
 * A separate helper shifts the bars of a beam line onto the sections of a span check.
 */
#include "checks/contract/UVerificheFamiglie.h"

#include <algorithm>
#include <exception>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UGuardiaFileDellaFase.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheGiornale.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace checks {

using checkdata::EV_KO;
using checkdata::EV_None;
using checkdata::EV_OK;
using checkdata::EV_OKNOGRAF;

// Several phases can share a family: the four joint phases all give NodiStru, while the two span
// phases both give Campate.
TFamigliaVerifica FamigliaDellaFase(TTipoFaseVerifica fase)
{
    using F = TTipoFaseVerifica;
    switch (fase) {
    case F::FaseVerCampateElev:
    case F::FaseVerCampateFond: return TFamigliaVerifica::Campate;
    case F::FaseVerColonne: return TFamigliaVerifica::Colonne;
    case F::FaseVerPareti: return TFamigliaVerifica::Pareti;
    case F::FaseVerPlatee: return TFamigliaVerifica::Platee;
    case F::FaseVerSolai: return TFamigliaVerifica::Solai;
    case F::FaseVerBalconi: return TFamigliaVerifica::Balconi;
    case F::FaseVerPlinti: return TFamigliaVerifica::Plinti;
    case F::FaseGerResPro:
    case F::FaseGerResVer:
    case F::FaseVerNodiStru:
    case F::FaseVerNodiEsitoGlob: return TFamigliaVerifica::NodiStru;
    case F::FaseTamponamenti: return TFamigliaVerifica::Tamponamenti;
    case F::FaseVolte: return TFamigliaVerifica::Volte;
    case F::FaseArchi: return TFamigliaVerifica::Archi;
    // FaseVerArchiTravi and FaseIdentificaElementiPGA end here, as does a value outside the
    // enumeration. A new phase also gives Nessuna until it has a case above.
    default: return TFamigliaVerifica::Nessuna;
    }
}

// ---------------------------------------------------------------------------
// Worker resources.

TRisorseVerifica::TRisorseVerifica(const nubrel::TInputMovra& modello, std::string fileCalcolo,
                                   uint8_t inviluppoBase, TTipoFaseVerifica fase)
    : Modello(modello), FileCalcolo(std::move(fileCalcolo)), InviluppoBase(inviluppoBase), Fase(fase)
{
}

// Defined here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs their full definitions. Members go in reverse order of declaration, so the
// envelopes are destroyed before the reader they were given.
TRisorseVerifica::~TRisorseVerifica() = default;

corlin::TDatiCalcoloSEF& TRisorseVerifica::Calcolo()
{
    // The reader is stored only after its file name is set: if that throws, calcolo_ stays empty
    // and the next call starts again.
    if (!calcolo_) {
        auto c = std::make_unique<corlin::TDatiCalcoloSEF>();
        c->setNomeFileCalcolo(FileCalcolo);
        calcolo_ = std::move(c);
    }
    return *calcolo_;
}

const checkdata::TDatiModelloVerifiche& TRisorseVerifica::DatiModello()
{
    if (!datiModello_)
        datiModello_ = std::make_unique<checkdata::TDatiModelloVerifiche>(checkdata::DatiModelloVerifiche(Modello));
    return *datiModello_;
}

const corlin::TPGA_PreferenzeCalcolo& TRisorseVerifica::PreferenzePGA() const
{
    // Fills a mutable pointer from a const method without a lock, so one TRisorseVerifica must
    // stay with one thread. The preferences it points to are const and can be shared between
    // workers.
    if (!preferenzePGA_)
        preferenzePGA_ = std::make_shared<const corlin::TPGA_PreferenzeCalcolo>(
            corlin::LeggiPreferenzeCalcoloPGA(checkdata::NomeFileLavoro(".prefCalPGA")));
    return *preferenzePGA_;
}

std::shared_ptr<const corlin::TPGA_PreferenzeCalcolo> PreferenzePGACorsa(const nubrel::TInputMovra& modello)
{
    if (!checkdata::ValutazionePGAModello(modello))
        return nullptr;
    try {
        return std::make_shared<const corlin::TPGA_PreferenzeCalcolo>(
            corlin::LeggiPreferenzeCalcoloPGA(checkdata::NomeFileLavoro(".prefCalPGA")));
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool CAEsclusoDallaValutazione(const TRisorseVerifica& r)
{
    // The order of the two tests matters: for a design the first is false, so the preference file
    // is not read and cannot raise an error.
    return checkdata::ValutazionePGAModello(r.Modello) && r.PreferenzePGA().VerificaAsteCA == 0;
}

corlin::TPreparaDatiInviluppo& TRisorseVerifica::Inviluppo()
{
    // The envelopes are built once. Changing MoltiplicatoreSismico after this has run has no
    // effect on this object.
    if (!inviluppo_) {
        corlin::TVetDatiInviluppo definizioni;
        Modello.DatiGenModello.getDatiInviluppi(definizioni);
        // The scaling works on the local copy of the definitions and must come before inizializza,
        // which receives them already scaled. A factor of exactly 1 skips the step.
        if (MoltiplicatoreSismico != 1.0)
            ScalaAzioniSismiche(definizioni, *Calcolo().GetPSefInput(), MoltiplicatoreSismico);
        auto inv = std::make_unique<corlin::TPreparaDatiInviluppo>();
        inv->inizializza(definizioni, &Calcolo());
        inviluppo_ = std::move(inv);
    }
    return *inviluppo_;
}

void ScalaAzioniSismicheDefinizione(corlin::TDatiInviluppo& d, const corlin::TSefInput& in, double fattore)
{
    // Row r of the coefficients belongs to the condition number held in PosAzioni[r]. Rows count
    // from 1, so entry 0 is passed over, and the loop stops at the shorter of the list and
    // MaxAzioniSef.
    for (std::size_t r = 1; r < d.PosAzioni.size() && r < static_cast<std::size_t>(corlin::MaxAzioniSef); ++r) {
        const int c = d.PosAzioni[r];
        // Condition numbers run from 1 to NumAzioni; a position holding anything else is skipped
        // before it can index Azioni.
        if (c < 1 || c > in.NumAzioni())
            continue;
        const uint8_t tipo = in.Azioni[static_cast<std::size_t>(c)].Tipo;
        if (tipo < 4 || tipo > 8)
            continue;
        // Scales the row in every element type and kept combination. With a factor of 1.5 a
        // coefficient of 0.3 becomes 0.45 and one of -0.3 becomes -0.45. The change is made in
        // place, so a second call on the same definition multiplies again.
        for (int g = 0; g < corlin::NumTipiElementoInviluppo; ++g)
            for (int j = 0; j < d.CombinazioniTenute(); ++j)
                d.C(g, static_cast<int>(r), j) = static_cast<float>(d.C(g, static_cast<int>(r), j) * fattore);
    }
}

// ---------------------------------------------------------------------------
// Entries.

namespace {

constexpr const char* MotivoSenzaVerificatore = "verifica non ancora disponibile";

std::string TestoEccezione(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        // An empty text is replaced, so an element failed by an exception always has a message to
        // show.
        const std::string s = x.what();
        return s.empty() ? std::string("Errore durante la verifica") : s;
    } catch (...) {
        return "Errore imprevisto durante la verifica";
    }
}

// An element no checker of this run looks at is unchecked, whatever its
// record held: an outcome an earlier run stored there (with other checkers
// or other data) is cleared, never counted as this run's.
TRisultatoElemento SenzaVerificatore(uint8_t& esito, const std::string& motivo)
{
    TRisultatoElemento out;
    esito = EV_None;
    out.Esito = TEsitoElemento::NonVerificato;
    out.Motivo = motivo;
    return out;
}

// Runs the checker under guard: an exception fails the element with its
// text. A checker that reports satisfied without setting an outcome still
// leaves outcome 1; one that reports failed, outcome 3.
template <class R, class F>
TRisultatoElemento EseguiVerificatore(R& rec, uint8_t& esito, const F& f, TRisorseVerifica& r)
{
    TRisultatoElemento out;
    // Drops deferred work left by an earlier element, which would otherwise be run as this one's.
    r.PrendiRinvio();
    r.Messaggi.clear();
    r.Avvisi.clear();
    try {
        const bool ok = f(rec, r);
        // The returned value wins over the code in the record: true turns 0 or EV_KO into EV_OK.
        // EV_OKNOGRAF also counts as satisfied and is kept as the checker set it.
        if (ok && esito != EV_OK && esito != EV_OKNOGRAF)
            esito = EV_OK;
        if (!ok)
            esito = EV_KO;
        out.Esito = ok ? TEsitoElemento::Superato : TEsitoElemento::Fallito;
        // Deferred work is handed on for a failed element as well as a passed one; the exception
        // paths below discard it.
        out.InOrdine = r.PrendiRinvio();
        // The checker's lines are kept only on failure; those of a passed element are dropped by
        // the clear that follows.
        if (!ok)
            out.Dettagli = std::move(r.Messaggi);
        // A moved-from vector has no guaranteed content, so it is cleared explicitly.
        r.Messaggi.clear();
        out.Avvisi = std::move(r.Avvisi);
        r.Avvisi.clear();
    } catch (const ENonRichiesta& x) {
        // ENonRichiesta derives from ENonVerificabile, so its handler has to come first, or the
        // element would be counted as unchecked instead of not required.
        r.PrendiRinvio();
        esito = EV_None;
        out.Esito = TEsitoElemento::NonRichiesto;
        out.Motivo = x.what();
    } catch (const ENonVerificabile& x) {
        r.PrendiRinvio();
        esito = EV_None;
        out.Esito = TEsitoElemento::NonVerificato;
        out.Motivo = x.what();
    } catch (const vantor::EErroreSistema&) {
        // A file that cannot be written (a full disk) stops the run; it
        // says nothing of the element.
        r.PrendiRinvio();
        throw;
    } catch (const checkdata::ELetturaFileDellaFase&) {
        // A checker that looked at the file its own phase writes: a fault
        // of the program, which stops the run.
        r.PrendiRinvio();
        throw;
    } catch (...) {
        r.PrendiRinvio();
        esito = EV_KO;
        out.Esito = TEsitoElemento::Fallito;
        out.Messaggio = TestoEccezione(std::current_exception());
        // Notices given before the exception are still passed on, while lines in Messaggi are not:
        // the exception's text stands for them.
        out.Avvisi = std::move(r.Avvisi);
        r.Avvisi.clear();
    }
    return out;
}


std::string NomeMateriale(uint8_t m)
{
    switch (m) {
    case checkdata::MatCA: return "cemento armato";
    case checkdata::MatAcciaio: return "acciaio";
    case checkdata::MatLegno: return "legno";
    case checkdata::MatMuratura: return "muratura";
    default: return "materiale " + std::to_string(m);
    }
}

} // namespace

TRisultatoElemento VerificaCampata(checkdata::TCampata& c, TRisorseVerifica& r, const TRegistroVerificatori& reg)
{
    const bool fondazione = c.eFondazione();
    // Foundation beams have a checker table of their own, so a material may be covered above
    // ground and not in the foundations, or the reverse.
    const TVerificatoreCampata* f = fondazione ? reg.CampataFondazione(c.Mater) : reg.Campata(c.Mater);
    if (!f)
        return SenzaVerificatore(c.EsitoVerifica, std::string(MotivoSenzaVerificatore) +
                                                      (fondazione ? " per le travi di fondazione in " : " per le travi in ") +
                                                      NomeMateriale(c.Mater));
    return EseguiVerificatore(c, c.EsitoVerifica, *f, r);
}

TRisultatoElemento VerificaColonna(checkdata::TColonna& c, TRisorseVerifica& r, const TRegistroVerificatori& reg)
{
    // Has no initial value: each case sets it and the default returns, so it is set whenever the
    // registry is asked below. A new case must keep to this.
    TTipoColonnaVerifica t;
    switch (c.Mater) {
    case checkdata::MatCA: t = c.Mat_CA.SezComp ? TTipoColonnaVerifica::CAMista : TTipoColonnaVerifica::CA; break;
    case checkdata::MatAcciaio:
        t = c.Mat_ME.Isolatore ? TTipoColonnaVerifica::Isolatore : TTipoColonnaVerifica::Acciaio;
        break;
    case checkdata::MatLegno: t = TTipoColonnaVerifica::Legno; break;
    case checkdata::MatMuratura: t = TTipoColonnaVerifica::Muratura; break;
    default:
        return SenzaVerificatore(c.EsitoVerifica, std::string(MotivoSenzaVerificatore) + " per le colonne in " +
                                                      NomeMateriale(c.Mater));
    }
    const TVerificatoreColonna* f = reg.Colonna(t);
    if (!f) {
        std::string tipo = NomeMateriale(c.Mater);
        if (t == TTipoColonnaVerifica::CAMista)
            tipo = "sezione mista acciaio-calcestruzzo";
        else if (t == TTipoColonnaVerifica::Isolatore)
            tipo = "isolatori sismici";
        return SenzaVerificatore(c.EsitoVerifica,
                                 std::string(MotivoSenzaVerificatore) + " per le colonne in " + tipo);
    }
    return EseguiVerificatore(c, c.EsitoVerifica, *f, r);
}

TRisultatoElemento VerificaParete(checkdata::TParete& p, TRisorseVerifica& r, const TRegistroVerificatori& reg)
{
    const TVerificatoreParete* f = reg.Parete(p.Mater);
    if (!f)
        return SenzaVerificatore(p.EsitoVerifica, std::string(MotivoSenzaVerificatore) + " per le pareti in " +
                                                      NomeMateriale(p.Mater));
    // A wall is checked from scratch.
    p.EsitoVerifica = EV_None;
    return EseguiVerificatore(p, p.EsitoVerifica, *f, r);
}

TRisultatoElemento VerificaNodoStrutturale(checkdata::TNodoStru& n, TRisorseVerifica& r,
                                           const TRegistroVerificatori& reg)
{
    // The checker follows the phase the worker was created with, not anything in the node's
    // record.
    const TVerificatoreNodo* f = reg.Nodo(r.Fase);
    if (!f)
        return SenzaVerificatore(n.EsitoVerifica, std::string(MotivoSenzaVerificatore) + " per i nodi strutturali");
    return EseguiVerificatore(n, n.EsitoVerifica, *f, r);
}

TRisultatoElemento VerificaRecord(TFamigliaVerifica fam, std::vector<uint8_t>& rec, std::size_t offEsito,
                                  TRisorseVerifica& r, const TRegistroVerificatori& reg)
{
    // Comes before any access to the outcome byte, even when there is no checker: in a record of
    // 40 bytes, offset 39 is accepted and 40 is refused.
    if (offEsito >= rec.size())
        throw vantor::ERangeError("esito oltre la fine del record di verifica");
    const TVerificatoreRecord* f = reg.Record(fam);
    if (!f) {
        const char* chi = fam == TFamigliaVerifica::Platee         ? " per le platee"
                          : fam == TFamigliaVerifica::Solai        ? " per i solai"
                          : fam == TFamigliaVerifica::Balconi      ? " per i balconi"
                          : fam == TFamigliaVerifica::Plinti       ? " per i plinti"
                          : fam == TFamigliaVerifica::Tamponamenti ? " per i tamponamenti"
                          : fam == TFamigliaVerifica::Volte        ? " per le volte"
                          : fam == TFamigliaVerifica::Archi        ? " per gli archi"
                                                                   : "";
        return SenzaVerificatore(rec[offEsito], std::string(MotivoSenzaVerificatore) + chi);
    }
    // The outcome is passed as a reference into the same buffer the checker receives, so a checker
    // must not resize that buffer: the reference would no longer be valid when the outcome is set
    // after it returns.
    return EseguiVerificatore(rec, rec[offEsito], *f, r);
}

// The bars of a beam line's span moved onto the span check's sections.
std::vector<TBarraDataCampataCA> BarreSuSezioniCampata(const TBarreLineaCampata& b, const std::vector<float>& ascisse,
                                                       float appoggioInizio, float appoggioFine)
{
    const auto& s = b.Stazioni;
    const std::size_t n = s.size();
    // The size tests come first so that front and back are only called on filled lists. The
    // negated comparisons also turn away a NaN at either end. An empty result means the two lists
    // cannot be paired.
    if (n < 2 || ascisse.size() != n || !(s.back() > s.front()) || !(ascisse.back() > ascisse.front()))
        return {};
    // A broken span lists the section at its bend twice (the end of one
    // member, the start of the next), in both lists: they rise together,
    // or stay together.
    for (std::size_t k = 1; k < n; ++k) {
        const bool salgono = s[k] > s[k - 1] && ascisse[k] > ascisse[k - 1];
        const bool restano = s[k] == s[k - 1] && ascisse[k] == ascisse[k - 1];
        if (!salgono && !restano)
            return {};
    }
    // What the line's sections run beyond the check's: the supports' half
    // widths, the start's share of it before the check's first section.
    const double oltre = std::max(0.0, (double(s.back()) - s.front()) - (double(ascisse.back()) - ascisse.front()));
    // Negative half widths count as zero. With both at zero the excess is split equally between
    // the two ends.
    const double ai = std::max(appoggioInizio, 0.0f), af = std::max(appoggioFine, 0.0f);
    // With line sections from 0 to 500, check sections from 0 to 460 and half widths of 30 and 10,
    // the excess is 40 and the start's share 40 * 30 / 40 = 30. A bar from 30 to 200 then moves to
    // 0 to 170.
    const double inizio = ai + af > 0 ? oltre * ai / (ai + af) : oltre / 2;
    const auto sposta = [&](float x) {
        return static_cast<float>(double(ascisse.front()) + (double(x) - s.front()) - inizio);
    };
    // Works on a copy, in which only the two ends of each bar change. All bars move by the same
    // amount and are not clipped: in the example above, one from 0 to 500 becomes -30 to 470, past
    // both ends of the check's sections.
    std::vector<TBarraDataCampataCA> out = b.Barre;
    for (auto& f : out) {
        f.Inizio = sposta(f.Inizio);
        f.Fine = sposta(f.Fine);
    }
    return out;
}

} // namespace checks
