// Rows of the steel and timber member windows (beam spans and columns), of
// the balcony window and of the infill window, read from the records as the
// check run wrote them.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "checks/floors/UCalcSolaioTraveCont.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "checks/steel/UVerificaIsolatore.h"
#include "checks/contract/UMessaggiVerifica.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Comune.h"
#include "checks/steel/UVerificaAcciaioLegno.h"
#include "checks/infills/UVerificaTamponamenti.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace checks {

namespace {

// A ratio of demand to resistance: passed when, as printed, it is at most
// 1; a ratio of nought is a check without demand ("Non sollecitato",
// unmarked), no check that passed.
void RisMbRapporto(TRisultatiElemento& r, int padre, double rapporto, const std::string& msg)
{
    if (rapporto == 0) {
        r.Aggiungi(padre, "Sd/Rd", "Non sollecitato", EsitoRigaSemplice, TestoNonSollecitato);
        return;
    }
    const bool ok = EsitoCoefSic("%6.3f", rapporto, "<=", 1.0);
    r.Aggiungi(padre, "Sd/Rd", FormatoNumeroRisultato("%6.3f", rapporto), ok ? 0 : 1, ok ? std::string() : msg);
}


std::string RisMbEstremo(int piano, int filo) { return "P=" + std::to_string(piano) + " F=" + std::to_string(filo); }

// Elements and PGA rows of an assessment.
void RisMbPga(TRisultatiElemento& r, int dati, uint8_t tipoPga, const checkdata::TPGALamda& slv,
              const checkdata::TPGALamda& slc, const checkdata::TPGALamda& sld, bool slcEseguita, bool sldEseguita,
              const TNormaRisultati& n)
{
    r.Aggiungi(dati, "Elemento", tipoPga == checkdata::TEPGA_Fragile   ? "Fragile"
                                 : tipoPga == checkdata::TEPGA_Duttile ? "Duttile"
                                                                       : "Non elaborato");
    if (n.Normativa == vantor::TNormativa::DM2008 || n.Normativa == vantor::TNormativa::DM2018) {
        r.Aggiungi(dati, "PGA slv", slv.AsString());
        if (slcEseguita)
            r.Aggiungi(dati, "PGA slc", slc.AsString());
        if (sldEseguita)
            r.Aggiungi(dati, "PGA sld res", sld.AsString());
    } else {
        r.Aggiungi(dati, "PGA ds", slv.AsString());
    }
}

// The groups of the limit states: "Slv" (or the top level), "Slc", "Sld Res".
template <class B, class F>
void RisMbStatiLimite(TRisultatiElemento& r, const B& slu, const B& slc, const B& sld, const TNormaRisultati& n,
                      const char* nomeSld, F&& righe)
{
    const bool gruppi = n.Esistente && (slc.Eseguita || sld.Eseguita);
    int g = -1;
    if (gruppi)
        g = r.Aggiungi(-1, "Slv");
    righe(g, slu);
    if (g >= 0)
        EsitoGruppoDaiFigli(r, g);
    if (slc.Eseguita) {
        if (g >= 0)
            r.Righe[static_cast<std::size_t>(g)].Espansa = true;
        g = r.Aggiungi(-1, "Slc");
        righe(g, slc);
        EsitoGruppoDaiFigli(r, g);
    }
    if (sld.Eseguita) {
        if (g >= 0)
            r.Righe[static_cast<std::size_t>(g)].Espansa = true;
        g = r.Aggiungi(-1, nomeSld);
        righe(g, sld);
        EsitoGruppoDaiFigli(r, g);
    }
}

// The steel member check's figures of one block.
void RisMbAcciaio(TRisultatiElemento& r, int padre, const checkdata::TCampataColonnaMeSlu& b)
{
    if (!b.Eseguita)
        return;
    const auto& o = b.Output;
    const std::string msg = quarnet::Pontar_StringaErr(o.CodiceErrore());
    if (o.ClasseSezione() > 0)
        r.Aggiungi(padre, "Classe sezione", std::to_string(o.ClasseSezione()));
    struct {
        const char* nome;
        bool eseguita;
        float rapporto;
    } v[] = {{"Resistenza", o.ResistenzaEseguita(), o.RapportoResistenza()},
             {"Stabilità", o.StabilitaEseguita(), o.RapportoStabilita()},
             {"Deformabilità", o.DeformabilitaEseguita(), o.RapportoDeformabilita()}};
    for (const auto& x : v) {
        if (!x.eseguita)
            continue;
        const int g = r.Aggiungi(padre, x.nome);
        RisMbRapporto(r, g, x.rapporto, msg.empty() ? std::string("Verifica non soddisfatta") : msg);
        EsitoGruppoDaiFigli(r, g);
    }
    // Capacity design of a dissipative frame's member.
    using O = quarnet::TPontar_OffsetOutput;
    const uint8_t gerarchia = o.Get<uint8_t>(O::GerarchiaVerificheEseguite);
    const bool nonApplicata = o.GetBoolean(O::GerarchiaNonApplicata);
    if (gerarchia != 0 || nonApplicata) {
        const int g = r.Aggiungi(padre, "Gerarchia delle resistenze");
        if (nonApplicata)
            r.Aggiungi(g, "Esito", "Non applicata", 1,
                       quarnet::Pontar_StringaErr(quarnet::CodiceGerarchiaNonApplicata(o)));
        if (gerarchia != 0) {
            r.Aggiungi(g, "Comb.", std::to_string(o.Get<int16_t>(O::CombGerarchia)));
            const std::string m = quarnet::Pontar_StringaErr(gerarchia == 1 ? quarnet::PontarGerarchiaTrave
                                                                           : quarnet::PontarGerarchiaTaglioColonna);
            auto riga = [&](const char* nome, float v) {
                const bool ok = EsitoCoefSic("%6.3f", v, "<=", 1.0);
                r.Aggiungi(g, nome, FormatoNumeroRisultato("%6.3f", v), ok ? 0 : 1, ok ? std::string() : m);
            };
            if (gerarchia == 1) {
                // The beam's overstrength and its steel's, which its columns take.
                r.Aggiungi(g, "Ω = Mpl,Rd/MEd", FormatoNumeroRisultato("%6.3f", o.Get<float>(O::GerarchiaValori)));
                r.Aggiungi(g, "γov", FormatoNumeroRisultato("%5.2f", o.Get<float>(O::GerarchiaValori + 8)));
                riga("MEd/Mpl,Rd", o.Get<float>(O::RapportoGerarchiaMomento));
                riga("NEd/(0,15 Npl,Rd)", o.Get<float>(O::RapportoGerarchiaAssiale));
                r.Aggiungi(g, "VEd,M [daN]", FormatoNumeroRisultato("%8.0f", o.Get<float>(O::TaglioGerarchiaMomenti) / 10.0));
                r.Aggiungi(g, "VEd,G+VEd,M [daN]", FormatoNumeroRisultato("%8.0f", o.Get<float>(O::TaglioGerarchia) / 10.0));
                riga("(VEd,G+VEd,M)/(0,5 Vpl,Rd)", o.Get<float>(O::RapportoGerarchiaTaglio));
            } else {
                r.Aggiungi(g, "VEd [daN]", FormatoNumeroRisultato("%8.0f", o.Get<float>(O::TaglioGerarchia) / 10.0));
                riga("VEd/(0,5 Vpl,Rd)", o.Get<float>(O::RapportoGerarchiaTaglio));
            }
        }
        EsitoGruppoDaiFigli(r, g);
    }
    // The check's own count of failures decides, whatever the ratios shown.
    if (!o.Superata())
        r.Aggiungi(padre, "Verifiche non soddisfatte", std::to_string(o.NumVerificheFallite()), 1,
                   msg.empty() ? std::string("Verifica non soddisfatta") : msg);
}

// The timber member check's figures of one block.
void RisMbLegno(TRisultatiElemento& r, int padre, const checkdata::TCampataColonnaLeSlu& b, bool colonna)
{
    if (!b.Eseguita)
        return;
    using O = quarnet::TQORVA_OffsetOutput;
    const auto& o = b.Risultati;
    if (!o.Completata()) {
        r.Aggiungi(padre, "Esito", "Non eseguita", 1,
                   "Verifica del legno non eseguita: dati della sezione o del materiale mancanti");
        return;
    }
    const int cod = CodiceEsitoLegno(o, colonna);
    std::string msg = TestoEsitoMembraturaLegno(cod);
    std::replace(msg.begin(), msg.end(), '\r', '\n');
    if (msg.empty())
        msg = "Verifica non soddisfatta";
    auto f = [&](std::size_t off) { return static_cast<double>(o.Get<float>(off)); };
    auto comb = [&](std::size_t off) { return std::to_string(o.Get<int16_t>(off)); };
    if (o.FlessioneEseguita()) {
        const int g = r.Aggiungi(padre, colonna ? "Presso-Flessione" : "Flessione");
        r.Aggiungi(g, "Comb.", comb(O::CombFlessione));
        r.Aggiungi(g, "Sez.", std::to_string(o.Get<int16_t>(O::SezFlessione)));
        r.Aggiungi(g, "kmod", FormatoNumeroRisultato("%6.3f", f(O::Kmod)));
        r.Aggiungi(g, "kh", FormatoNumeroRisultato("%6.3f", f(O::Kh)));
        r.Aggiungi(g, "σm,d [N/mm²]", FormatoNumeroRisultato("%8.2f", f(O::SigmaM)));
        r.Aggiungi(g, "fm,d [N/mm²]", FormatoNumeroRisultato("%8.2f", f(O::FmD)));
        RisMbRapporto(r, g, f(O::RapportoFlessione), msg);
        EsitoGruppoDaiFigli(r, g);
    }
    if (o.TaglioEseguito()) {
        const int g = r.Aggiungi(padre, "Taglio");
        r.Aggiungi(g, "Comb.", comb(O::CombTaglio));
        RisMbRapporto(r, g, f(O::RapportoTaglio), msg);
        EsitoGruppoDaiFigli(r, g);
    }
    if (o.GetBoolean(O::StabilitaEseguita)) {
        const int g = r.Aggiungi(padre, "Stabilità");
        r.Aggiungi(g, "Comb.", comb(O::CombStabilita));
        if (colonna) {
            r.Aggiungi(g, "kc,y", FormatoNumeroRisultato("%6.3f", f(O::Kc_y)));
            r.Aggiungi(g, "kc,z", FormatoNumeroRisultato("%6.3f", f(O::Kc_z)));
        } else {
            r.Aggiungi(g, "kcrit", FormatoNumeroRisultato("%6.3f", f(O::Kcrit)));
        }
        RisMbRapporto(r, g, f(O::RapportoStabilita), msg);
        EsitoGruppoDaiFigli(r, g);
    }
    if (o.GetBoolean(O::DeformabilitaEseguita)) {
        const int g = r.Aggiungi(padre, "Deformabilità");
        r.Aggiungi(g, "f ist [mm]", FormatoNumeroRisultato("%8.2f", f(O::FrecciaIst)));
        r.Aggiungi(g, "f fin [mm]", FormatoNumeroRisultato("%8.2f", f(O::FrecciaFin)));
        RisMbRapporto(r, g, f(O::RapportoDeformabilita), msg);
        EsitoGruppoDaiFigli(r, g);
    }
    if (!o.Superata())
        r.Aggiungi(padre, "Esito", "Non verificata", 1, msg);
}

void RisMbAmplCampata(TRisultatiElemento& r, int dati, const checkdata::TCampata& c)
{
    if (c.AmplSollSovrElevEi || c.AmplSollSovrElevEf)
        r.Aggiungi(dati, "AmplSoll", c.AmplSollSovrElevEi && c.AmplSollSovrElevEf ? "Entr. Estr."
                                     : c.AmplSollSovrElevEi                   ? "Estr. Ini."
                                                                              : "Estr. Fin.");
}

// A failed element says so even when no row above carries its reason.
void RisMbEsitoFinale(TRisultatiElemento& r, uint8_t esito, const char* testo)
{
    bool ko = false;
    for (const auto& riga : r.Righe)
        ko = ko || riga.Esito == EsitoRigaFallita;
    if (esito == checkdata::EV_KO && !ko)
        r.Aggiungi(-1, "Esito", "Non verificato", 1, testo);
}

} // namespace

void AggiungiMaterialeEsistenteAsta(TRisultatiElemento& r, const TMaterialeEsistenteAsta& e)
{
    if (!e.Esistente)
        return;
    int dati = r.Cerca(-1, "Dati");
    if (dati < 0)
        dati = r.Aggiungi(-1, "Dati");
    const int g = r.Aggiungi(dati, "Materiale esistente", e.Nome);
    r.Aggiungi(g, "FC", FormatoNumeroRisultato("%5.2f", e.FC));
    const char* media = e.Acciaio ? "fym prove [daN/cm²]" : "fm prove [daN/cm²]";
    r.Aggiungi(g, media, e.fm > 0 ? FormatoNumeroRisultato("%7.0f", e.fm) : std::string("- (già diviso per FC)"));
    r.Aggiungi(g, e.Acciaio ? "fy adottato [daN/cm²]" : "fm adottato [daN/cm²]", FormatoNumeroRisultato("%7.0f", e.fDuttile));
    r.Aggiungi(g, e.Acciaio ? "γM0 resistenza" : "γM flessione e sforzo normale",
               FormatoNumeroRisultato("%5.2f", e.GammaDuttile));
    r.Aggiungi(g, e.Acciaio ? "γM1 stabilità" : "γM taglio e stabilità", FormatoNumeroRisultato("%5.2f", e.GammaFragile));
}

TRisultatiElemento RisultatiCampataAcciaio(const checkdata::TCampata& c, const TNormaRisultati& n)
{
    TRisultatiElemento r;
    r.Titolo = "Trave Metallica";
    const int dati = r.Aggiungi(-1, "Dati");
    r.Righe[static_cast<std::size_t>(dati)].Espansa = true;
    r.Aggiungi(dati, "Estremo iniziale", RisMbEstremo(c.PNi, c.Ni));
    r.Aggiungi(dati, "Estremo finale", RisMbEstremo(c.PNf, c.Nf));
    r.Aggiungi(dati, "Tipo sezione", std::to_string(c.Tipologia));
    r.Aggiungi(dati, "Luce [cm]", FormatoNumeroRisultato("%7.0f", c.Luce));
    RisMbAmplCampata(r, dati, c);
    if (c.EsitoVerifica == checkdata::EV_None) {
        r.Aggiungi(-1, "Verifiche non effettuate");
        return r;
    }
    const auto& m = c.Mat_ME;
    if (n.Esistente)
        RisMbPga(r, dati, c.TipoElementoPGA, c.PGALamda_Slv, c.PGALamda_Slc, c.PGALamda_SldRes, m.Slc.Eseguita,
                 m.Sld.Eseguita, n);
    RisMbStatiLimite(r, m.Slu, m.Slc, m.Sld, n, "Sld Res",
                     [&](int g, const checkdata::TCampataColonnaMeSlu& b) { RisMbAcciaio(r, g, b); });
    RisMbEsitoFinale(r, c.EsitoVerifica, "La trave non ha superato la verifica.");
    return r;
}

TRisultatiElemento RisultatiColonnaAcciaio(const checkdata::TColonna& c, const TNormaRisultati& n)
{
    TRisultatiElemento r;
    r.Titolo = "Pilastro Metallico";
    const int dati = r.Aggiungi(-1, "Dati");
    r.Righe[static_cast<std::size_t>(dati)].Espansa = true;
    r.Aggiungi(dati, "Testa", RisMbEstremo(c.PNt, c.Nt));
    r.Aggiungi(dati, "Piede", RisMbEstremo(c.PNp, c.Np));
    r.Aggiungi(dati, "Tipo sezione", std::to_string(c.Tipologia));
    r.Aggiungi(dati, "Altezza [cm]", std::to_string(std::lround(c.Luce)));
    if (c.AmplSollSovrElev)
        r.Aggiungi(dati, "AmplSoll", "Piede");
    if (c.EsitoVerifica == checkdata::EV_None) {
        r.Aggiungi(-1, "Verifiche non effettuate");
        return r;
    }
    const auto& m = c.Mat_ME.Blocchi;
    if (n.Esistente)
        RisMbPga(r, dati, c.TipoElementoPGA, c.PGALamda_Slv, c.PGALamda_Slc, c.PGALamda_SldRes, m.Slc.Eseguita,
                 m.Sld.Eseguita, n);
    RisMbStatiLimite(r, m.Slu, m.Slc, m.Sld, n, "Sld res",
                     [&](int g, const checkdata::TCampataColonnaMeSlu& b) { RisMbAcciaio(r, g, b); });
    RisMbEsitoFinale(r, c.EsitoVerifica, "Il pilastro non ha superato la verifica.");
    return r;
}

TRisultatiElemento RisultatiCampataLegno(const checkdata::TCampata& c, const TNormaRisultati& n)
{
    TRisultatiElemento r;
    r.Titolo = "Trave Legno";
    const int dati = r.Aggiungi(-1, "Dati");
    r.Righe[static_cast<std::size_t>(dati)].Espansa = true;
    r.Aggiungi(dati, "Estremo iniziale", RisMbEstremo(c.PNi, c.Ni));
    r.Aggiungi(dati, "Estremo finale", RisMbEstremo(c.PNf, c.Nf));
    r.Aggiungi(dati, "Luce [cm]", std::to_string(std::lround(c.Luce)));
    r.Aggiungi(dati, "Tipo sezione", std::to_string(c.Tipologia));
    RisMbAmplCampata(r, dati, c);
    if (c.EsitoVerifica == checkdata::EV_None) {
        r.Aggiungi(-1, "Verifiche non effettuate");
        return r;
    }
    const auto& m = c.Mat_LE;
    if (n.Esistente)
        RisMbPga(r, dati, c.TipoElementoPGA, c.PGALamda_Slv, c.PGALamda_Slc, c.PGALamda_SldRes, m.Slc.Eseguita,
                 m.Sld.Eseguita, n);
    RisMbStatiLimite(r, m.Slu, m.Slc, m.Sld, n, "Sld Res",
                     [&](int g, const checkdata::TCampataColonnaLeSlu& b) { RisMbLegno(r, g, b, false); });
    RisMbEsitoFinale(r, c.EsitoVerifica, "La trave non ha superato la verifica.");
    return r;
}

TRisultatiElemento RisultatiColonnaLegno(const checkdata::TColonna& c, const TNormaRisultati& n)
{
    TRisultatiElemento r;
    r.Titolo = "Pilastro Legno";
    const int dati = r.Aggiungi(-1, "Dati");
    r.Righe[static_cast<std::size_t>(dati)].Espansa = true;
    r.Aggiungi(dati, "Testa", RisMbEstremo(c.PNt, c.Nt));
    r.Aggiungi(dati, "Piede", RisMbEstremo(c.PNp, c.Np));
    r.Aggiungi(dati, "Luce [cm]", std::to_string(std::lround(c.Luce)));
    r.Aggiungi(dati, "Tipo sezione", std::to_string(c.Tipologia));
    if (c.AmplSollSovrElev)
        r.Aggiungi(dati, "AmplSoll", "Piede");
    if (c.EsitoVerifica == checkdata::EV_None) {
        r.Aggiungi(-1, "Verifiche non effettuate");
        return r;
    }
    const auto& m = c.Mat_LE;
    if (n.Esistente)
        RisMbPga(r, dati, c.TipoElementoPGA, c.PGALamda_Slv, c.PGALamda_Slc, c.PGALamda_SldRes, m.Slc.Eseguita,
                 m.Sld.Eseguita, n);
    RisMbStatiLimite(r, m.Slu, m.Slc, m.Sld, n, "Sld res",
                     [&](int g, const checkdata::TCampataColonnaLeSlu& b) { RisMbLegno(r, g, b, true); });
    RisMbEsitoFinale(r, c.EsitoVerifica, "Il pilastro non ha superato la verifica.");
    return r;
}

// ---------------------------------------------------------------------------
// Seismic isolators.

namespace {

// A check group of an isolator: failed when its code is not 0, else
// marked by its rows (EsitoGruppoDaiFigli).
int RisIsoGruppo(TRisultatiElemento& r, int padre, const char* nome, int codice)
{
    return r.Aggiungi(padre, nome, {}, EsitoCodiceGruppo(codice != 0));
}

void RisIsoS(TRisultatiElemento& r, int padre, double s, uint8_t codice)
{
    std::string msg;
    if (codice)
        msg = TestoEsitoVerificaIsolatore(codice);
    if (codice && msg.empty())
        msg = "Verifica non soddisfatta (codice " + std::to_string(codice) + ")";
    AggiungiRigaFattoreCodice(r, padre, "S", s, codice != 0, msg);
}

std::string RisIsoNum(double v, const char* f = "%7.2f") { return FormatoNumeroRisultato(f, v); }

} // namespace

TRisultatiElemento RisultatiIsolatore(const checkdata::TColonna& c, const TNormaRisultati& n, bool pendolo, int tipo,
                                      bool verificaElastomeri)
{
    const auto& in = c.Mat_ME.InIso;
    const auto& o = c.Mat_ME.OutIso;
    TRisultatiElemento r;
    r.Titolo = "Isolatore sismico";
    const int dati = r.Aggiungi(-1, "Dati");
    r.Righe[static_cast<std::size_t>(dati)].Espansa = true;
    r.Aggiungi(dati, "Testa", RisMbEstremo(c.PNt, c.Nt));
    r.Aggiungi(dati, "Piede", RisMbEstremo(c.PNp, c.Np));
    r.Aggiungi(dati, "Tipo sezione", std::to_string(c.Tipologia));
    const char* nomi[5] = {"Iso. rettangolare", "Iso. circolare", "Scivolatore", "Isolatore FIP", "Isolatore ALGA"};
    r.Aggiungi(dati, "Tipologia", pendolo ? "Isolatore F.P." : tipo >= 0 && tipo <= 4 ? nomi[tipo] : "");
    r.Aggiungi(dati, "Altezza [cm]", std::to_string(std::lround(in.h)));
    if (c.EsitoVerifica == checkdata::EV_None) {
        r.Aggiungi(-1, "Verifiche non effettuate");
        return r;
    }
    const bool scivolatore = tipo == 2;
    const bool elastomeri = !pendolo && verificaElastomeri && (tipo == 0 || tipo == 1);
    if (elastomeri) {
        const int g = r.Aggiungi(-1, "Fattori di forma");
        r.Aggiungi(g, "S1", RisIsoNum(in.S1));
        r.Aggiungi(g, "S2x", RisIsoNum(in.S2x));
        r.Aggiungi(g, "S2y", RisIsoNum(in.S2y));
    }
    const bool slc = n.Normativa == vantor::TNormativa::Eurocodici || n.Normativa == vantor::TNormativa::DM2008 || n.Normativa == vantor::TNormativa::DM2018;
    const int su = r.Aggiungi(-1, slc ? "Slc" : "Slu");
    int g = RisIsoGruppo(r, su, "Carico verticale", o.CodeCarVSLU);
    r.Aggiungi(g, "Nd max [daN]", RisIsoNum(in.NdmaxSLU));
    r.Aggiungi(g, "Nd lim [daN]", RisIsoNum(o.CarVMaxSLU));
    RisIsoS(r, g, o.CoeffSicCarVSLU, o.CodeCarVSLU);
    if (!scivolatore) {
        g = RisIsoGruppo(r, su, "Spostamento massimo", o.CodeSoSLU);
        r.Aggiungi(g, "So max [cm]", RisIsoNum(o.SoDmaxAmplSLU, "%7.4f"));
        r.Aggiungi(g, "So lim [cm]", RisIsoNum(in.SoMaxSLU, "%7.4f"));
        RisIsoS(r, g, o.CoeffSicSoSLU, o.CodeSoSLU);
    }
    if (elastomeri) {
        g = RisIsoGruppo(r, su, "Tensione inserti acciaio", o.CodeSigM);
        r.Aggiungi(g, "Nd max [daN]", RisIsoNum(in.NdmaxSLU));
        r.Aggiungi(g, "σ s max [daN/cm²]", RisIsoNum(o.sigS));
        r.Aggiungi(g, "fyk [daN/cm²]", RisIsoNum(in.fyk));
        RisIsoS(r, g, o.CoeffSicSigM, o.CodeSigM);
        const uint8_t cod[4] = {o.CodeDefT1, o.CodeDefT2, o.CodeDefT3, o.CodeDefT4};
        g = RisIsoGruppo(r, su, "Deformazione di taglio massima", cod[0] + cod[1] + cod[2] + cod[3]);
        r.Aggiungi(g, "γ*", RisIsoNum(in.gamStar));
        r.Aggiungi(g, "γt<=5", RisIsoNum(o.gamT), cod[0] ? 1 : 0);
        r.Aggiungi(g, "γs<=γ*/1,5<=2", RisIsoNum(o.gamS), cod[1] + cod[2] + cod[3] ? 1 : 0);
        for (uint8_t k : cod)
            if (k) {
                std::string t = TestoEsitoVerificaIsolatore(k);
                if (t.empty())
                    t = "Deformazione di taglio oltre il limite (codice " + std::to_string(k) + ")";
                r.Aggiungi(g, "ATTENZIONE", t, 1, t);
            }
        g = RisIsoGruppo(r, su, "Instabilità", o.CodeInst);
        r.Aggiungi(g, "Nd max [daN]", RisIsoNum(in.NdmaxSLU));
        r.Aggiungi(g, "Vcr [daN]", RisIsoNum(o.CarVcrit));
        RisIsoS(r, g, o.CoeffSicInst, o.CodeInst);
    }
    EsitoGruppoDaiFigli(r, su);
    const int se = r.Aggiungi(-1, "Sle");
    g = RisIsoGruppo(r, se, "Carico verticale", o.CodeCarVSLE);
    r.Aggiungi(g, "Nd max [daN]", RisIsoNum(in.NdmaxSLE));
    r.Aggiungi(g, "Nd lim [daN]", RisIsoNum(in.CarVMaxSLE));
    RisIsoS(r, g, o.CoeffSicCarVSLE, o.CodeCarVSLE);
    if (!scivolatore) {
        g = RisIsoGruppo(r, se, "Spostamento massimo", o.CodeSoSLE);
        r.Aggiungi(g, "So max [cm]", RisIsoNum(o.SoDmaxAmplSLE, "%7.4f"));
        r.Aggiungi(g, "So lim [cm]", RisIsoNum(in.SoMaxSLE, "%7.4f"));
        RisIsoS(r, g, o.CoeffSicSoSLE, o.CodeSoSLE);
    }
    EsitoGruppoDaiFigli(r, se);
    RisMbEsitoFinale(r, c.EsitoVerifica, "L'isolatore non ha superato la verifica.");
    return r;
}

} // namespace checks
