// The run's second check of its RC beam spans with the bars their beam
// lines lay: what the drawings and the schedules show is what is checked.
#include <algorithm>
#include <cstring>
#include <map>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "checkdata/records/ULetturaRecordPreso.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "checks/generation/UGeneraElementiVerifiche_Interno.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {

using TTabFerriRiv = std::vector<std::vector<TFerriFacceSezione>>;

// The laid steel of a face falls short of the designed steel: the bars
// the check counts there (the laid count with the face's thinnest laid
// diameter over the span) hold less than the design asks. How many bars
// of that diameter are missing, 0 when none.
int32_t BarreMancantiRiv(int32_t num, float area, uint8_t diamConto, float richiesta)
{
    if (diamConto == 0 || (area + 1e-3f >= richiesta && AreaFerriFaccia(num, diamConto) + 1e-3f >= richiesta))
        return 0;
    const int32_t n = static_cast<int32_t>(std::ceil(richiesta / AreaFerriFaccia(1, diamConto) - 1e-6f));
    return std::max(n - std::max(num, 0), 1);
}

// Each face's thinnest laid diameter over the span (255: none laid).
void DiametriContoRiv(const TTabFerriRiv& tab, uint8_t& dInf, uint8_t& dSup)
{
    dInf = dSup = 255;
    for (const auto& el : tab)
        for (const auto& f : el) {
            if (f.NumInf > 0 && f.DiamInf > 0)
                dInf = std::min(dInf, f.DiamInf);
            if (f.NumSup > 0 && f.DiamSup > 0)
                dSup = std::min(dSup, f.DiamSup);
        }
}

// The same bars (count and diameter of each face) at every section.
bool StesseBarreRiv(const std::vector<TTabFerriRiv>& a, const std::vector<TTabFerriRiv>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t v = 0; v < a.size(); ++v) {
        if (a[v].size() != b[v].size())
            return false;
        for (std::size_t e = 0; e < a[v].size(); ++e) {
            if (a[v][e].size() != b[v][e].size())
                return false;
            for (std::size_t k = 0; k < a[v][e].size(); ++k) {
                const auto &x = a[v][e][k], &y = b[v][e][k];
                if (x.NumSup != y.NumSup || x.NumInf != y.NumInf || x.DiamSup != y.DiamSup || x.DiamInf != y.DiamInf)
                    return false;
            }
        }
    }
    return true;
}

// How many times a line is laid again from counts raised where its layout
// fell short before the spans are checked with the last layout as it is.
constexpr int MaxPoseRiv = 6;

} // namespace

namespace {

// A span of a line laid again, checked with its laid bars.
struct TCampataRiv {
    int64_t Rec = 0;
    std::unique_ptr<checkdata::TCampata> C;
    std::vector<std::string> Avvisi;
    TRisultatoElemento Ris;
    std::exception_ptr Errore;
    // Its record's bytes as read from the file, for the rewrite.
    checkdata::TImmagineRecord Immagine;
};

// What one line gives the run: worked out on any thread, taken into the
// outcome and written back by the caller in the lines' order.
struct TLineaRiv {
    // Where each span's record lies in the span file (0: never written),
    // or what finding it raised, taken on the caller's thread (the file's
    // slot table is shared state); a span outside the file is -1.
    std::vector<int64_t> Posizioni;
    std::vector<std::exception_ptr> ErroriPosizione;
    // Some entry is a wall: its record comes from the wall file's one
    // stream, so one such line at a time.
    bool ConPareti = false;
    bool Progettata = false; // every span holds bars the run designed
    bool Posata = false;
    std::vector<std::string> Avvisi; // the line's own lines, before its spans'
    int SezioniAumentate = 0;
    std::vector<TCampataRiv> Campate;
    std::vector<std::vector<std::vector<TFerriDaPosare>>> Usata;
    std::exception_ptr Errore;
};

// The line's span records: each read whole from `flusso` at its place, in
// the line's order, into a record of its own made for it (a record never
// written left as built). The reading stops at the first span that is not
// an RC beam span above the foundations holding only bars the run designed
// (`progettati` then empty, false returned), as the one-by-one reading of
// the file did. With `posate`, spans holding only bars a line laid (those
// of the ultimate check, read back at the other limit states, and the
// plain run's at a step of the PGA assessment).
bool LeggiCampateLineaRiv(const TLineaRiv& l, vantor::TFlusso& flusso,
                          std::vector<std::unique_ptr<checkdata::TCampata>>& originali,
                          std::vector<TTabFerriRiv>& progettati, std::vector<checkdata::TImmagineRecord>& immagini,
                          bool posate)
{
    const auto origine = posate ? TOrigineFerriFacce::Posate : TOrigineFerriFacce::Progettate;
    progettati.clear();
    originali.clear();
    immagini.clear();
    if (l.Posizioni.empty())
        return false;
    immagini.resize(l.Posizioni.size());
    for (std::size_t v = 0; v < l.Posizioni.size(); ++v) {
        if (l.Posizioni[v] < 0)
            return false;
        if (l.ErroriPosizione[v])
            std::rethrow_exception(l.ErroriPosizione[v]);
        originali.push_back(std::make_unique<checkdata::TCampata>());
        auto& c = *originali.back();
        // The record was made afresh just above.
        if (l.Posizioni[v] != 0)
            checkdata::LeggiCampataConImmagine(c, flusso, l.Posizioni[v], immagini[v]);
        if (c.Mater != checkdata::MatCA || FormaSezione(c.Forma) == TFormaSezione::Fondazione)
            return false;
        auto tab = LeggiFerriFacceCampata(c);
        if (tab.empty())
            return false;
        for (const auto& el : tab)
            for (const auto& f : el)
                if (f.Origine != origine || f.NumInf <= 0 || f.NumSup <= 0)
                    return false;
        progettati.push_back(std::move(tab));
    }
    return true;
}

// The lent records' bar bytes put back as read when a layout is done with
// them, whatever it did.
struct TRipristinoRiv {
    const std::vector<std::unique_ptr<checkdata::TCampata>>& Campate;
    const std::vector<TFerriSezioniCampata>& Lette;
    ~TRipristinoRiv()
    {
        for (std::size_t v = 0; v < Campate.size() && v < Lette.size(); ++v)
            Lette[v].Rimetti(*Campate[v]);
    }
};

// The line laid from the designed counts; a section the layout leaves
// short of its designed steel has its count raised and the line is laid
// again, until no section is short. The spans are then checked with the
// bars of the last layout as they lie, and the counts it was laid from stay
// beside them: laid again from those the line gives the bars checked
// (CreaFerriTravata), as the drawings, the schedules and the rebar editor
// lay it. Nothing is written: the span and wall files stay open on the
// caller, whose places `l` holds; `flusso` reads the span file.
// Each span is read once into a record of its own and never copied: every
// layout is laid from the records themselves, lent, and changes only their
// bar bytes (TFerriSezioniCampata), which are put back as read after it;
// the bar bytes of the layout kept go into the records at the end.
void PosaEVerificaLineaRiv(const nubrel::TInputMovra& modello, std::size_t i, checkdata::TTravata& t, TLineaRiv& l,
                           vantor::TFlusso& flusso, TRisorseVerifica& r, const TRegistroVerificatori& reg)
{
    char testo[400];
    std::vector<TTabFerriRiv> progettati;
    std::vector<std::unique_ptr<checkdata::TCampata>> originali;
    std::vector<checkdata::TImmagineRecord> immagini;
    // At the collapse and damage states of an assessment the spans hold
    // the bars their line laid for the ultimate state: the line is laid
    // again as it was, from the counts it was laid from, and its spans
    // checked with those bars bar by bar at this limit state.
    // So too at every limit state of a step of the PGA assessment, with
    // the bars the plain run laid: the step checks the building as it is.
    const bool comePosate =
        r.InviluppoBase == corlin::TV_SLC || r.InviluppoBase == corlin::TV_SLD || r.PassoPGA;
    if (!LeggiCampateLineaRiv(l, flusso, originali, progettati, immagini, comePosate))
        return;
    l.Progettata = true;
    const std::size_t nc = t.Campate.size();
    std::vector<std::vector<std::vector<TFerriDaPosare>>> posa(nc);
    for (std::size_t v = 0; v < nc; ++v) {
        const auto daPosare = comePosate ? LeggiFerriDaPosare(*originali[v]) : decltype(LeggiFerriDaPosare(*originali[v])){};
        for (std::size_t e = 0; e < progettati[v].size(); ++e) {
            posa[v].emplace_back();
            for (std::size_t k = 0; k < progettati[v][e].size(); ++k) {
                const auto& f = progettati[v][e][k];
                if (e < daPosare.size() && k < daPosare[e].size() && !daPosare[e][k].Vuota())
                    posa[v].back().push_back(daPosare[e][k]);
                else
                    posa[v].back().push_back({f.NumSup, f.NumInf, f.DiamSup, f.DiamInf});
            }
        }
    }
    // The sections the first layout left short: their first laid areas.
    struct TCortaRiv {
        std::size_t V = 0, E = 0, S = 0;
        float AreaInf = 0, AreaSup = 0;
        int32_t NumInf = 0, NumSup = 0;
    };
    std::vector<TCortaRiv> corte;
    TArrayFerroTravata ferri;
    std::vector<std::string> nonAncorati;
    // The records lent to each layout, their bar bytes as read, and those
    // of the layout kept.
    TCampatePrestate prestate;
    std::vector<TFerriSezioniCampata> lette(nc), posate;
    for (std::size_t v = 0; v < nc; ++v) {
        prestate.push_back(originali[v].get());
        lette[v].Prendi(*originali[v]);
    }
    std::vector<TTabFerriRiv> prima;
    // The bars of the layout kept, bar by bar for each span's check.
    std::vector<TBarreLineaCampata> barreUsate;
    auto usata = posa;
    bool posata = false, ancoraCorta = false;
    // Laid as it was, the line is not laid again from raised counts.
    for (int passo = 0; passo < (comePosate ? 1 : MaxPoseRiv); ++passo) {
        std::vector<std::string> avvisi;
        {
            // The layout's input: the records as read with the counts to lay.
            TRipristinoRiv ripristino{originali, lette};
            for (std::size_t v = 0; v < nc; ++v) {
                auto tab = LeggiFerriFacceCampata(*originali[v]);
                for (std::size_t e = 0; e < tab.size() && e < posa[v].size(); ++e)
                    for (std::size_t k = 0; k < tab[e].size() && k < posa[v][e].size(); ++k) {
                        auto& f = tab[e][k];
                        const auto& d = posa[v][e][k];
                        f.NumSup = d.NumSup, f.NumInf = d.NumInf, f.DiamSup = d.DiamSup, f.DiamInf = d.DiamInf;
                        f.AreaSup = AreaFerriFaccia(d.NumSup, d.DiamSup);
                        f.AreaInf = AreaFerriFaccia(d.NumInf, d.DiamInf);
                        f.Origine = TOrigineFerriFacce::Progettate;
                    }
                AggiornaFerriFacceCampata(*originali[v], tab);
            }
            CreaFerriTravataPrestate(modello, t, ferri, &avvisi, prestate);
        }
        // A raised layout that cannot be laid leaves the one before it.
        if (t.EsitoVerifica != checkdata::EV_OK || ferri.empty())
            break;
        std::vector<TTabFerriRiv> tabelle;
        std::vector<TBarreLineaCampata> barre;
        std::vector<TFerriSezioniCampata> nuove(nc);
        {
            // The laid bars into the records as read, taken, and the
            // records given back as read.
            TRipristinoRiv ripristino{originali, lette};
            RegistraFerriPosatiCampate(modello, t, ferri, prestate);
            barre = BarreDateCampateTravata(modello, t, ferri, prestate);
            for (std::size_t v = 0; v < nc; ++v) {
                tabelle.push_back(LeggiFerriFacceCampata(*originali[v]));
                nuove[v].Prendi(*originali[v]);
            }
        }
        // A layout the raised counts do not change (a line laying the
        // bars an existing building has) stays the one before them.
        if (passo > 0 && StesseBarreRiv(tabelle, prima))
            break;
        posata = true;
        barreUsate = std::move(barre);
        nonAncorati = std::move(avvisi);
        usata = posa;
        posate = std::move(nuove);
        prima = tabelle;
        ancoraCorta = false;
        for (std::size_t v = 0; v < nc; ++v) {
            const auto& tab = tabelle[v];
            const auto& prog = progettati[v];
            bool forma = tab.size() == prog.size();
            for (std::size_t e = 0; forma && e < tab.size(); ++e)
                forma = tab[e].size() == prog[e].size();
            if (!forma)
                throw vantor::ERangeError("barre posate della campata non corrispondenti alle sezioni");
            // The check counts each face's bars with the face's thinnest
            // laid diameter over the span.
            uint8_t dInf = 255, dSup = 255;
            DiametriContoRiv(tab, dInf, dSup);
            for (std::size_t e = 0; e < tab.size(); ++e)
                for (std::size_t k = 0; k < tab[e].size(); ++k) {
                    const auto& f = tab[e][k];
                    const auto& p = prog[e][k];
                    const int32_t mi = BarreMancantiRiv(f.NumInf, f.AreaInf, dInf == 255 ? p.DiamInf : dInf,
                                                        p.AreaInf);
                    const int32_t ms = BarreMancantiRiv(f.NumSup, f.AreaSup, dSup == 255 ? p.DiamSup : dSup,
                                                        p.AreaSup);
                    if (mi == 0 && ms == 0)
                        continue;
                    ancoraCorta = true;
                    if (passo == 0)
                        corte.push_back({v, e, k, f.AreaInf, f.AreaSup, f.NumInf, f.NumSup});
                    auto& d = posa[v][e][k];
                    d.NumInf += mi;
                    d.NumSup += ms;
                    if (d.DiamInf == 0)
                        d.DiamInf = p.DiamInf;
                    if (d.DiamSup == 0)
                        d.DiamSup = p.DiamSup;
                }
        }
        if (!ancoraCorta)
            break;
    }
    for (const auto& a : nonAncorati) {
        std::snprintf(testo, sizeof testo, "Travata %zu: %s", i + 1, a.c_str());
        l.Avvisi.emplace_back(testo);
    }
    if (!posata) {
        std::snprintf(testo, sizeof testo,
                      "Travata %zu: barre non posate, le sue campate restano verificate con le barre di progetto",
                      i + 1);
        l.Avvisi.emplace_back(testo);
        return;
    }
    if (ancoraCorta) {
        std::snprintf(testo, sizeof testo,
                      "Travata %zu: qualche sezione resta con armatura posata inferiore a quella di progetto, le "
                      "campate sono verificate con le barre posate",
                      i + 1);
        l.Avvisi.emplace_back(testo);
    }
    l.Posata = true;
    l.Usata = std::move(usata);
    for (std::size_t v = 0; v < nc; ++v) {
        TCampataRiv cr;
        cr.Rec = t.Campate[v].Campata - 1;
        // The record as read with the bars of the layout kept.
        cr.C = std::move(originali[v]);
        posate[v].Rimetti(*cr.C);
        cr.Immagine = std::move(immagini[v]);
        const auto tab = LeggiFerriFacceCampata(*cr.C);
        for (const auto& z : corte) {
            const auto& f = tab[z.E][z.S];
            if (z.V != v || (f.NumInf <= z.NumInf && f.NumSup <= z.NumSup))
                continue;
            ++l.SezioniAumentate;
            const auto& p = progettati[v][z.E][z.S];
            std::snprintf(testo, sizeof testo,
                          "Campata %lld, elemento %zu, sezione %zu: armatura posata inferiore a quella di "
                          "progetto (intradosso %.2f di %.2f cm², estradosso %.2f di %.2f cm²), aumentata "
                          "a %d + %d barre",
                          static_cast<long long>(cr.Rec + 1), z.E + 1, z.S + 1, static_cast<double>(z.AreaInf),
                          static_cast<double>(p.AreaInf), static_cast<double>(z.AreaSup),
                          static_cast<double>(p.AreaSup), f.NumInf, f.NumSup);
            cr.Avvisi.emplace_back(testo);
        }
        l.Campate.push_back(std::move(cr));
    }
    originali.clear();
    posate.clear();
    // The spans of the line checked one after the other: each line is a
    // task of its own.
    // Each span checked at the sections where its laid bars change too.
    struct TRipristinaBarre {
        TRisorseVerifica& R;
        ~TRipristinaBarre() { R.BarreCampata = nullptr; }
    } ripristina{r};
    for (std::size_t v = 0; v < l.Campate.size(); ++v) {
        auto& cr = l.Campate[v];
        r.BarreCampata = v < barreUsate.size() && !barreUsate[v].Barre.empty() ? &barreUsate[v] : nullptr;
        try {
            cr.Ris = VerificaCampata(*cr.C, r, reg);
        } catch (...) {
            cr.Errore = std::current_exception();
        }
    }
}

// How many lines are laid side by side before the caller writes them back:
// their laid span records wait in memory until then.
constexpr std::size_t LineePerThreadRiv = 4;
// and at most about this many spans in a batch (a span record is about a
// megabyte in memory, and two batches are held at once: the one written
// back and the next one).
constexpr std::size_t MaxCampateLottoRiv = 256;

} // namespace

TEsitoRiverificaTravate RiverificaCampateConFerriPosati(const nubrel::TInputMovra& modello, TRisorseVerifica& r,
                                                        const TRegistroVerificatori& reg, const TSpargiRiverifica& spargi,
                                                        std::size_t lineePerLotto)
{
    TEsitoRiverificaTravate out;
    std::error_code ec;
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Travate"), ec) ||
        !std::filesystem::exists(checkdata::NomeFileLavoro(".Campate"), ec))
        return out;
    std::vector<checkdata::TTravata> linee;
    {
        checkdata::TTravata::FileApri(false);
        genver::TAllaFine chiudi([] { checkdata::TTravata::FileChiudi(); });
        const int64_t n = checkdata::TTravata::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            checkdata::TTravata t;
            t.FileRead(i);
            linee.push_back(std::move(t));
        }
    }
    // The span and wall files stay open through the lines: the layouts run
    // on the workers only read their counts (slot tables read here first)
    // and each worker reads span records from a stream of its own.
    const bool conPareti = std::filesystem::exists(checkdata::NomeFileLavoro(".Pareti"), ec);
    checkdata::TCampata::FileApri(false);
    if (conPareti)
        checkdata::TParete::FileApri(false);
    genver::TAllaFine chiudi([conPareti] {
        if (conPareti)
            checkdata::TParete::FileChiudi();
        checkdata::TCampata::FileChiudi();
    });
    const int64_t nCampate = checkdata::TCampata::FileSize();
    if (conPareti)
        (void)checkdata::TParete::FileSize();
    const std::filesystem::path percorso = checkdata::FileCampate().Flusso().Percorso();
    auto& fileCampate = checkdata::FileCampate();

    char testo[400];
    std::mutex mPareti;
    std::size_t lotto = 1;
    if (spargi)
        lotto = lineePerLotto > 0 ? lineePerLotto
                                  : LineePerThreadRiv * std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
    // A batch of lines laid and checked on the workers, then written back
    // on the caller, while the workers lay and check the next one.
    struct TLottoRiv {
        std::size_t Inizio = 0, Fine = 0;
        std::set<int64_t> Campate; // the records its lines read and write
        std::vector<TLineaRiv> Linee;
        // Each worker (told apart by its resources) reads from a stream of
        // its own opened for this batch: records written back before it
        // was formed are on disk, and none of its own is written while it
        // runs.
        std::vector<std::pair<const TRisorseVerifica*, std::unique_ptr<vantor::TFlussoFile>>> Flussi;
        std::mutex MFlussi;
        std::function<void(std::size_t, TRisorseVerifica&)> Compito;
    };
    // The lines from `inizio` whose spans are their own: a line sharing a
    // span with one before it in the batch, or with the batch being written
    // back (`inVolo`), waits for that one to be written, as one after the
    // other. The places are taken here, on the caller's thread, while no
    // write is under way: a rewrite in place moves no record.
    const auto prepara = [&](TLottoRiv& b, std::size_t inizio, const std::set<int64_t>* inVolo) {
        b.Inizio = inizio;
        b.Campate.clear();
        b.Linee.clear();
        b.Flussi.clear();
        const auto occupata = [&](int64_t rec) {
            return b.Campate.count(rec) > 0 || (inVolo && inVolo->count(rec) > 0);
        };
        std::size_t fine = inizio;
        for (; fine < linee.size() && fine < inizio + lotto && b.Campate.size() < MaxCampateLottoRiv; ++fine) {
            bool condivisa = false;
            for (const auto& tc : linee[fine].Campate)
                condivisa = condivisa || (tc.Campata >= 1 && occupata(tc.Campata - 1));
            if (condivisa && (fine > inizio || inVolo))
                break;
            for (const auto& tc : linee[fine].Campate)
                if (tc.Campata >= 1)
                    b.Campate.insert(tc.Campata - 1);
        }
        b.Fine = fine;
        b.Linee.resize(fine - inizio);
        for (std::size_t i = inizio; i < fine; ++i) {
            auto& l = b.Linee[i - inizio];
            for (const auto& tc : linee[i].Campate) {
                const int64_t rec = tc.Campata - 1;
                l.ConPareti = l.ConPareti || tc.Campata < 1;
                int64_t p = -1;
                std::exception_ptr err;
                if (rec >= 0 && rec < nCampate) {
                    try {
                        p = fileCampate.PosizioneLettura(rec);
                    } catch (...) {
                        err = std::current_exception();
                        p = 0;
                    }
                }
                l.Posizioni.push_back(p);
                l.ErroriPosizione.push_back(err);
            }
        }
        b.Compito = [&, pb = &b](std::size_t j, TRisorseVerifica& ris) {
            const std::size_t i = pb->Inizio + j;
            auto& l = pb->Linee[j];
            try {
                vantor::TFlusso* f = nullptr;
                {
                    std::lock_guard<std::mutex> g(pb->MFlussi);
                    for (auto& [w, x] : pb->Flussi)
                        if (w == &ris)
                            f = x.get();
                    if (!f) {
                        pb->Flussi.emplace_back(&ris, std::make_unique<vantor::TFlussoFile>(
                                                          percorso, vantor::TFlussoFile::Modo::Leggi));
                        f = pb->Flussi.back().second.get();
                    }
                }
                std::unique_lock<std::mutex> g(mPareti, std::defer_lock);
                if (l.ConPareti)
                    g.lock();
                PosaEVerificaLineaRiv(modello, i, linee[i], l, *f, ris, reg);
            } catch (...) {
                l.Errore = std::current_exception();
            }
        };
    };
    const auto esegui = [&](TLottoRiv& b, const std::function<void()>& intanto) {
        if (spargi && b.Linee.size() > 1) {
            spargi(b.Linee.size(), b.Compito, intanto);
        } else {
            if (intanto)
                intanto();
            for (std::size_t j = 0; j < b.Linee.size(); ++j)
                b.Compito(j, r);
        }
        b.Flussi.clear();
    };
    // Taken into the outcome and written back in the lines' order.
    const auto scrivi = [&](TLottoRiv& b) {
        // A span written twice in the batch (a line naming it twice) is
        // compared with the file the second time, not with what was read.
        std::set<int64_t> scritte;
        for (std::size_t i = b.Inizio; i < b.Fine; ++i) {
            auto& l = b.Linee[i - b.Inizio];
            if (l.Errore)
                std::rethrow_exception(l.Errore);
            if (!l.Progettata)
                continue;
            for (auto& a : l.Avvisi)
                out.Avvisi.push_back(std::move(a));
            if (!l.Posata)
                continue;
            ++out.Linee;
            out.SezioniAumentate += l.SezioniAumentate;
            for (std::size_t v = 0; v < l.Campate.size(); ++v) {
                auto& cr = l.Campate[v];
                auto& c = cr.C;
                const int64_t rec = cr.Rec;
                for (auto& a : cr.Avvisi)
                    out.Avvisi.push_back(std::move(a));
                if (cr.Errore)
                    std::rethrow_exception(cr.Errore);
                const auto& ris = cr.Ris;
                ++out.Campate;
                out.Esiti.push_back({rec, static_cast<uint8_t>(ris.Esito), ris.Messaggio});
                if (ris.Esito != TEsitoElemento::Superato) {
                    ++out.CampateNonVerificate;
                    std::snprintf(testo, sizeof testo, "Campata %lld non verificata con le barre posate%s%s",
                                  static_cast<long long>(rec + 1), ris.Messaggio.empty() ? "" : ": ",
                                  ris.Messaggio.c_str());
                    out.Avvisi.emplace_back(testo);
                }
                // The laid bars stay in the record as the run's own, so that
                // the next run designs the span again from its loads.
                auto dopo = LeggiFerriFacceCampata(*c);
                for (auto& el : dopo)
                    for (auto& f : el)
                        f.Origine = TOrigineFerriFacce::Posate;
                if (!dopo.empty())
                    AggiornaFerriFacceCampata(*c, dopo);
                ScriviFerriDaPosare(*c, l.Usata[v]);
                c->FileWrite(rec, false, scritte.insert(rec).second ? &cr.Immagine : nullptr);
                c.reset();
                cr.Immagine = {};
            }
            // On disk before the next line, where a failed write would go
            // unseen.
            fileCampate.Svuota();
        }
        b.Linee.clear();
    };
    TLottoRiv lotti[2];
    int cur = 0;
    if (!linee.empty()) {
        prepara(lotti[cur], 0, nullptr);
        esegui(lotti[cur], {});
    }
    while (!lotti[cur].Linee.empty()) {
        TLottoRiv& b = lotti[cur];
        TLottoRiv& dopo = lotti[1 - cur];
        dopo.Linee.clear();
        if (b.Fine < linee.size())
            prepara(dopo, b.Fine, &b.Campate);
        if (!dopo.Linee.empty()) {
            // The batch in hand written back while the next one runs: an
            // error of the writing waits for the workers, then goes up.
            std::exception_ptr errore;
            esegui(dopo, [&] {
                try {
                    scrivi(b);
                } catch (...) {
                    errore = std::current_exception();
                }
            });
            if (errore)
                std::rethrow_exception(errore);
        } else {
            scrivi(b);
            if (b.Fine < linee.size()) {
                prepara(dopo, b.Fine, nullptr);
                esegui(dopo, {});
            }
        }
        b.Linee.clear();
        cur = 1 - cur;
    }
    return out;
}

} // namespace checks

namespace checks {

namespace {

// What names a span across two generations of the check elements.
std::string ChiaveCampataCorsa(const checkdata::TCampata& c)
{
    char t[200];
    std::snprintf(t, sizeof t, "%u|%u|%u|%u|%d|%d|%.3f|%.3f|", static_cast<unsigned>(c.Mater),
                  static_cast<unsigned>(c.Piano), static_cast<unsigned>(c.Tipologia), static_cast<unsigned>(c.Forma),
                  c.Ni, c.Nf, static_cast<double>(c.Luce), static_cast<double>(c.Cop));
    std::string k = t;
    for (int32_t a = 1; a <= c.Aste.Conta(); ++a) {
        const auto& id = c.Aste.Id[static_cast<std::size_t>(a)];
        std::snprintf(t, sizeof t, "%d/%d/%d/%.3f;", id.Glob, id.LocPia, id.LocNum,
                      static_cast<double>(c.Aste.Luci[static_cast<std::size_t>(a)]));
        k += t;
    }
    return k;
}

constexpr std::size_t ByteSezioneCorsa = 96, SezioniElementoCorsa = 9, MaxElementiCorsa = 101;

} // namespace

TFerriCorsaCampate LeggiFerriCorsaCampate()
{
    TFerriCorsaCampate out;
    std::error_code ec;
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Campate"), ec))
        return out;
    try {
        checkdata::TCampata::FileApri(false);
        genver::TAllaFine chiudi([] { checkdata::TCampata::FileChiudi(); });
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            c->FileRead(i);
            TFerriCorsaCampata f;
            if (c->Mater == checkdata::MatCA) {
                bool barre = false, leggibili = true;
                for (const auto& el : LeggiFerriFacceCampata(*c))
                    for (const auto& s : el) {
                        leggibili = leggibili && s.NumInf >= 0 &&
                                  s.NumSup >= 0 && (s.NumInf == 0 || s.DiamInf > 0) &&
                                  (s.NumSup == 0 || s.DiamSup > 0);
                        barre = barre || s.NumInf > 0 || s.NumSup > 0;
                    }
                const auto pf = c->Mat_CA.PreFle(0);
                f.NumElem = pf.B(checkdata::TCampataPreFleSLU::NumElemVer);
                f.SezPerElem = pf.B(checkdata::TCampataPreFleSLU::NumSezPerElemVer);
                if (barre && leggibili && f.NumElem >= 1 && f.NumElem <= MaxElementiCorsa && f.SezPerElem >= 1 &&
                    f.SezPerElem <= SezioniElementoCorsa) {
                    f.Chiave = ChiaveCampataCorsa(*c);
                    const uint8_t* b = pf.data() + checkdata::TCampataPreFleSLU::SezioniEx;
                    f.Byte.assign(b, b + ByteSezioneCorsa * SezioniElementoCorsa * f.NumElem);
                    f.Staffe = LayoutStaffeCampataCA(*c);
                }
            }
            out.Campate.push_back(std::move(f));
        }
    } catch (const vantor::EErroreSistema&) {
        throw;
    } catch (const std::exception&) {
        // A span file this program cannot read holds no bars it can trust:
        // the assessment finds none.
        return {};
    }
    return out;
}

TEsitoFerriCorsa PortaFerriCorsaCampate(const TFerriCorsaCampate& corsa)
{
    TEsitoFerriCorsa out;
    std::error_code ec;
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Campate"), ec))
        return out;
    std::multimap<std::string, std::size_t> perChiave;
    for (std::size_t k = 0; k < corsa.Campate.size(); ++k)
        if (!corsa.Campate[k].Byte.empty())
            perChiave.emplace(corsa.Campate[k].Chiave, k);
    checkdata::TCampata::FileApri(false);
    genver::TAllaFine chiudi([] { checkdata::TCampata::FileChiudi(); });
    const int64_t n = checkdata::TCampata::FileSize();
    // Each new span's entry among the plain run's (-1: none), the one of
    // the same place first where two spans share a name.
    std::vector<int64_t> sorgente(static_cast<std::size_t>(n), -1);
    std::vector<bool> ca(static_cast<std::size_t>(n), false);
    {
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < n; ++i) {
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA)
                continue;
            ca[static_cast<std::size_t>(i)] = true;
            const auto [a, b] = perChiave.equal_range(ChiaveCampataCorsa(*c));
            for (auto it = a; it != b; ++it)
                if (sorgente[static_cast<std::size_t>(i)] < 0 || static_cast<int64_t>(it->second) == i)
                    sorgente[static_cast<std::size_t>(i)] = static_cast<int64_t>(it->second);
        }
    }
    // A line is laid whole: one span without the plain run's bars leaves
    // its whole line without them.
    if (std::filesystem::exists(checkdata::NomeFileLavoro(".Travate"), ec)) {
        checkdata::TTravata::FileApri(false);
        genver::TAllaFine chiudiLinee([] { checkdata::TTravata::FileChiudi(); });
        for (int64_t l = 0; l < checkdata::TTravata::FileSize(); ++l) {
            checkdata::TTravata t;
            t.FileRead(l);
            bool intera = true;
            for (const auto& tc : t.Campate) {
                const int64_t rec = tc.Campata - 1;
                if (rec >= 0 && rec < n && ca[static_cast<std::size_t>(rec)] && sorgente[static_cast<std::size_t>(rec)] < 0)
                    intera = false;
            }
            if (!intera)
                for (const auto& tc : t.Campate)
                    if (tc.Campata >= 1 && tc.Campata <= n)
                        sorgente[static_cast<std::size_t>(tc.Campata - 1)] = -1;
        }
    }
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < n; ++i) {
        if (!ca[static_cast<std::size_t>(i)])
            continue;
        const int64_t s = sorgente[static_cast<std::size_t>(i)];
        if (s < 0) {
            out.Mancanti.push_back(i);
            continue;
        }
        const auto& f = corsa.Campate[static_cast<std::size_t>(s)];
        c->FileRead(i);
        const auto pf = c->Mat_CA.PreFle(0);
        pf.SetB(checkdata::TCampataPreFleSLU::NumElemVer, f.NumElem);
        pf.SetB(checkdata::TCampataPreFleSLU::NumSezPerElemVer, f.SezPerElem);
        std::memcpy(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx, f.Byte.data(), f.Byte.size());
        PortaStaffeCorsaCampataCA(*c, f.Staffe);
        c->FileWrite(i);
        ++out.Portate;
    }
    return out;
}

namespace {

std::string ChiaveColonnaCorsa(const checkdata::TColonna& c)
{
    char t[200];
    std::snprintf(t, sizeof t, "%u|%d|%d|%d|%u|%d|%d|%.3f|%.3f|", static_cast<unsigned>(c.Mater), c.Filo, c.Piano,
                  c.Tipologia, static_cast<unsigned>(c.Forma), c.Nt, c.Np, static_cast<double>(c.Luce),
                  static_cast<double>(c.Cop));
    std::string k = t;
    for (int32_t a = 1; a <= c.Aste.Conta(); ++a) {
        const auto& id = c.Aste.Id[static_cast<std::size_t>(a)];
        std::snprintf(t, sizeof t, "%d/%d/%d;", id.Glob, id.LocPia, id.LocNum);
        k += t;
    }
    return k;
}

// A column's three sections of bars (bottom, middle, top).
constexpr std::size_t ByteBarreColonnaCorsa = 3 * 96;

bool BarreColonnaCorsa(const checkdata::TColonna& c)
{
    if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp)
        return false;
    const auto a = TArmInSezTrasv::Leggi(c.Mat_CA.PreFle(0).data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96);
    return a.NumFerriA1 > 0 && a.DiamA1 > 0;
}

} // namespace

TFerriCorsaColonne LeggiFerriCorsaColonne()
{
    TFerriCorsaColonne out;
    std::error_code ec;
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Colonne"), ec))
        return out;
    try {
        checkdata::TColonna::FileApri(false);
        genver::TAllaFine chiudi([] { checkdata::TColonna::FileChiudi(); });
        auto c = std::make_unique<checkdata::TColonna>();
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            c->FileRead(i);
            TFerriCorsaCampata f;
            if (BarreColonnaCorsa(*c)) {
                f.Chiave = ChiaveColonnaCorsa(*c);
                const uint8_t* b = c->Mat_CA.PreFle(0).data() + checkdata::TColonnaPreFleSLU::SezioniEx;
                f.Byte.assign(b, b + ByteBarreColonnaCorsa);
                f.Staffe = LayoutStaffeColonnaCA(*c);
            }
            out.Colonne.push_back(std::move(f));
        }
    } catch (const vantor::EErroreSistema&) {
        throw;
    } catch (const std::exception&) {
        return {};
    }
    return out;
}

TEsitoFerriCorsa PortaFerriCorsaColonne(const TFerriCorsaColonne& corsa)
{
    TEsitoFerriCorsa out;
    std::error_code ec;
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Colonne"), ec))
        return out;
    std::multimap<std::string, std::size_t> perChiave;
    for (std::size_t k = 0; k < corsa.Colonne.size(); ++k)
        if (!corsa.Colonne[k].Byte.empty())
            perChiave.emplace(corsa.Colonne[k].Chiave, k);
    checkdata::TColonna::FileApri(false);
    genver::TAllaFine chiudi([] { checkdata::TColonna::FileChiudi(); });
    auto c = std::make_unique<checkdata::TColonna>();
    for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
        c->FileRead(i);
        if (c->Mater != checkdata::MatCA || c->Mat_CA.SezComp)
            continue;
        int64_t s = -1;
        const auto [a, b] = perChiave.equal_range(ChiaveColonnaCorsa(*c));
        for (auto it = a; it != b; ++it)
            if (s < 0 || static_cast<int64_t>(it->second) == i)
                s = static_cast<int64_t>(it->second);
        if (s < 0) {
            out.Mancanti.push_back(i);
            continue;
        }
        const auto& f = corsa.Colonne[static_cast<std::size_t>(s)];
        std::memcpy(c->Mat_CA.PreFle(0).data() + checkdata::TColonnaPreFleSLU::SezioniEx, f.Byte.data(), f.Byte.size());
        PortaStaffeCorsaColonnaCA(*c, f.Staffe);
        c->FileWrite(i);
        ++out.Portate;
    }
    return out;
}

} // namespace checks
