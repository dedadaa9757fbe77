// The run's second check of its RC beam spans with the bars their beam
// lines lay: what the drawings and the schedules show is what is checked.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/generation/UGeneraElementiVerifiche_Interno.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

using TTabFerriRiv = std::vector<std::vector<TFerriFacceSezione>>;

// The designed bars of every span of the line, or nothing when some span
// is not an RC beam span above the foundations whose every section holds
// bars the run designed (bars the user gave are checked as given already).
bool FerriProgettatiLineaRiv(const checkdata::TTravata& t, std::vector<TTabFerriRiv>& progettati)
{
    progettati.clear();
    if (t.Campate.empty())
        return false;
    auto c = std::make_unique<checkdata::TCampata>();
    const int64_t n = checkdata::TCampata::FileSize();
    for (const auto& tc : t.Campate) {
        const int64_t rec = tc.Campata - 1;
        if (rec < 0 || rec >= n)
            return false;
        c->FileRead(rec);
        if (c->Mater != checkdata::MatCA || c->Forma == u'F')
            return false;
        auto tab = LeggiFerriFacceCampata(*c);
        if (tab.empty())
            return false;
        for (const auto& el : tab)
            for (const auto& f : el)
                if (f.Origine != TOrigineFerriFacce::Progettate || f.NumInf <= 0 || f.NumSup <= 0)
                    return false;
        progettati.push_back(std::move(tab));
    }
    return true;
}

// A face whose laid steel falls short of its designed steel gets more bars
// of the diameter the check counts it with (the face's thinnest laid bar
// over the span) up to the designed area. True when raised.
bool AlzaFacciaRiv(int32_t& num, uint8_t& diam, float& area, uint8_t diamConto, float richiesta)
{
    if (area + 1e-3f >= richiesta && AreaFerriFaccia(num, diamConto) + 1e-3f >= richiesta)
        return false;
    const int32_t n = static_cast<int32_t>(std::ceil(richiesta / AreaFerriFaccia(1, diamConto) - 1e-6f));
    num = std::max(num, n);
    if (diam == 0)
        diam = diamConto;
    area = std::max(area, AreaFerriFaccia(num, diamConto));
    return true;
}

} // namespace

TEsitoRiverificaTravate RiverificaCampateConFerriPosati(const nubrel::TInputMovra& modello, TRisorseVerifica& r,
                                                        const TRegistroVerificatori& reg, const TSpargiRiverifica& spargi)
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
    char testo[400];
    for (std::size_t i = 0; i < linee.size(); ++i) {
        auto& t = linee[i];
        std::vector<TTabFerriRiv> progettati;
        {
            checkdata::TCampata::FileApri(false);
            genver::TAllaFine chiudi([] { checkdata::TCampata::FileChiudi(); });
            if (!FerriProgettatiLineaRiv(t, progettati))
                continue;
        }
        TArrayFerroTravata ferri;
        std::vector<std::string> nonAncorati;
        CreaFerriTravata(modello, true, t, ferri, false, &nonAncorati);
        for (const auto& a : nonAncorati) {
            std::snprintf(testo, sizeof testo, "Travata %zu: %s", i + 1, a.c_str());
            out.Avvisi.emplace_back(testo);
        }
        if (t.EsitoVerifica != checkdata::EV_OK || ferri.empty()) {
            std::snprintf(testo, sizeof testo,
                          "Travata %zu: barre non posate, le sue campate restano verificate con le barre di progetto",
                          i + 1);
            out.Avvisi.emplace_back(testo);
            continue;
        }
        ++out.Linee;
        checkdata::TCampata::FileApri(false);
        genver::TAllaFine chiudi([] { checkdata::TCampata::FileChiudi(); });
        RegistraFerriPosatiTravata(modello, t, ferri);
        // The spans of the line are read and their faces raised in order,
        // checked (on the workers when given: each span's record is its own)
        // and written back and said in order, as on one thread. A fault in
        // the preparation of a span leaves the spans before it checked and
        // written, as the walk in order would.
        struct TCampataRiv {
            int64_t Rec = 0;
            std::unique_ptr<checkdata::TCampata> C;
            std::vector<std::string> Avvisi;
            TRisultatoElemento Ris;
            std::exception_ptr Errore;
        };
        std::vector<TCampataRiv> campate;
        std::exception_ptr erroreLettura;
        for (std::size_t v = 0; v < t.Campate.size(); ++v) {
            TCampataRiv cr;
            cr.Rec = t.Campate[v].Campata - 1;
            const int64_t rec = cr.Rec;
            try {
                cr.C = std::make_unique<checkdata::TCampata>();
                auto& c = cr.C;
                c->FileRead(rec);
                auto tab = LeggiFerriFacceCampata(*c);
                const auto& prog = progettati[v];
                bool forma = tab.size() == prog.size();
                for (std::size_t e = 0; forma && e < tab.size(); ++e)
                    forma = tab[e].size() == prog[e].size();
                if (!forma)
                    throw vantor::ERangeError("barre posate della campata non corrispondenti alle sezioni");
                // The check counts each face's bars with the face's thinnest
                // laid diameter over the span.
                uint8_t dInf = 255, dSup = 255;
                for (const auto& el : tab)
                    for (const auto& f : el) {
                        if (f.NumInf > 0 && f.DiamInf > 0)
                            dInf = std::min(dInf, f.DiamInf);
                        if (f.NumSup > 0 && f.DiamSup > 0)
                            dSup = std::min(dSup, f.DiamSup);
                    }
                for (std::size_t e = 0; e < tab.size(); ++e)
                    for (std::size_t s = 0; s < tab[e].size(); ++s) {
                        auto& f = tab[e][s];
                        const auto& p = prog[e][s];
                        const float aInf = f.AreaInf, aSup = f.AreaSup;
                        const bool inf = AlzaFacciaRiv(f.NumInf, f.DiamInf, f.AreaInf, dInf == 255 ? p.DiamInf : dInf,
                                                       p.AreaInf);
                        const bool sup = AlzaFacciaRiv(f.NumSup, f.DiamSup, f.AreaSup, dSup == 255 ? p.DiamSup : dSup,
                                                       p.AreaSup);
                        if (!inf && !sup)
                            continue;
                        ++out.SezioniAumentate;
                        std::snprintf(testo, sizeof testo,
                                      "Campata %lld, elemento %zu, sezione %zu: armatura posata inferiore a quella di "
                                      "progetto (intradosso %.2f di %.2f cm², estradosso %.2f di %.2f cm²), aumentata "
                                      "a %d + %d barre",
                                      static_cast<long long>(rec + 1), e + 1, s + 1, static_cast<double>(aInf),
                                      static_cast<double>(p.AreaInf), static_cast<double>(aSup),
                                      static_cast<double>(p.AreaSup), f.NumInf, f.NumSup);
                        cr.Avvisi.emplace_back(testo);
                    }
                AggiornaFerriFacceCampata(*c, tab);
            } catch (...) {
                erroreLettura = std::current_exception();
                break;
            }
            campate.push_back(std::move(cr));
        }
        const auto verificaRiv = [&](std::size_t j, TRisorseVerifica& ris) {
            try {
                campate[j].Ris = VerificaCampata(*campate[j].C, ris, reg);
            } catch (...) {
                campate[j].Errore = std::current_exception();
            }
        };
        if (spargi && campate.size() > 1) {
            spargi(campate.size(), verificaRiv);
        } else {
            for (std::size_t j = 0; j < campate.size(); ++j)
                verificaRiv(j, r);
        }
        for (auto& cr : campate) {
            auto& c = cr.C;
            const int64_t rec = cr.Rec;
            for (auto& a : cr.Avvisi)
                out.Avvisi.push_back(std::move(a));
            if (cr.Errore)
                std::rethrow_exception(cr.Errore);
            const auto& ris = cr.Ris;
            ++out.Campate;
            if (ris.Esito != TEsitoElemento::Superato) {
                ++out.CampateNonVerificate;
                std::snprintf(testo, sizeof testo, "Campata %lld non verificata con le barre posate%s%s",
                              static_cast<long long>(rec + 1), ris.Messaggio.empty() ? "" : ": ",
                              ris.Messaggio.c_str());
                out.Avvisi.emplace_back(testo);
            }
            // The laid bars stay in the record as the run's own, so that the
            // next run designs the span again from its loads.
            auto dopo = LeggiFerriFacceCampata(*c);
            for (auto& el : dopo)
                for (auto& f : el)
                    f.Origine = TOrigineFerriFacce::Posate;
            if (!dopo.empty())
                AggiornaFerriFacceCampata(*c, dopo);
            c->FileWrite(rec);
        }
        // On disk before the file closes, where a failed write would go unseen.
        checkdata::FileCampate().Svuota();
        if (erroreLettura)
            std::rethrow_exception(erroreLettura);
    }
    return out;
}

} // namespace checks
