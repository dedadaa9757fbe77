// The check chapters of the floor report: one table per check, one row per
// member and section (or per member and combination), each cell the value
// the check stored, moments turned from daN·cm into daN·m.
#include <algorithm>

#include "modules/pendrel/Pdl_ArmatureSolaio.h"
#include "modules/pendrel/Pdl_DisegnoSolaio.h"
#include "modules/pendrel/Pdl_Relazione.h"
#include "modules/pendrel/Pdl_RisultatiVerifiche.h"
#include "modules/pendrel/Pdl_VerificheSecco.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"

namespace pendrel {

namespace {

constexpr int NumSezioni = 9;

const char* const EsitoLegenda = "Esito della verifica  : V = verificato; NV = Non verificato";

// Entry i of a per-member array; a shorter array than the model's members
// is a damaged output and stops the report.
template <class V>
const auto& Elemento(const V& v, int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= v.size())
        throw vantor::ERangeError("risultati delle verifiche dell'asta " + std::to_string(i + 1));
    return v[static_cast<std::size_t>(i)];
}

} // namespace

void TRelazioneSolaio::ControllaRisultati() const
{
    const std::size_t n = static_cast<std::size_t>(locClass->NumAste());
    auto sezioni = [&](const auto& v, const char* nome) {
        bool ok = v.size() >= n;
        for (std::size_t i = 0; ok && i < n; ++i)
            ok = v[i].size() >= static_cast<std::size_t>(NumSezioni);
        if (!ok)
            throw vantor::EMovra(std::string("Risultati delle verifiche del solaio incompleti (") + nome +
                                 "): rieseguire le verifiche.");
    };
    auto aste = [&](const auto& v, const char* nome) {
        if (v.size() < n)
            throw vantor::EMovra(std::string("Risultati delle verifiche del solaio incompleti (") + nome +
                                 "): rieseguire le verifiche.");
    };
    const int T = Tipo();
    if ((T >= 1 && T <= 4) || T == 11) {
        sezioni(d_ou.Flessione, "flessione");
        sezioni(d_ou.Taglio, "taglio");
    }
    if (T == 1 || T == 2) {
        sezioni(d_ou.ResistFase1, DueFasi() ? "resistenza in fase 1" : "resistenza");
        sezioni(d_ou.FessFreq, "fessurazione");
        sezioni(d_ou.FessQPerm, "fessurazione");
    }
    if (T == 3 || T == 4)
        sezioni(d_ou.FlexPredF1, DueFasi() ? "resistenze richieste in fase 1" : "resistenze richieste");
    if (T == 11)
        sezioni(d_ou.Pioli, "connettori");
    if (T >= 1 && T <= 4) {
        if (locClass->TySolaio() == 0 && d_ou.Presenti[0])
            aste(d_ou.DefFase1, "deformabilità in fase 1");
        if (d_ou.Presenti[1])
            aste(d_ou.DefCarat, "deformabilità");
        if (d_ou.Presenti[2])
            aste(d_ou.DefFreq, "deformabilità");
        if (d_ou.Presenti[3])
            aste(d_ou.DefQPerm, "deformabilità");
    }
}

std::string TRelazioneSolaio::SiglaEsito(float Fs) { return Fs >= 1.0f ? "V" : "NV"; }

std::string TRelazioneSolaio::CellaFs(float Fs) { return Fs > 100.0f ? ">100" : floatS(Fs); }

void TRelazioneSolaio::CelleEsito(std::size_t c, float Fs, bool senzaDomanda, bool nonNumerico)
{
    if (nonNumerico) {
        Dati[c] = "non numerico";
        Dati[c + 1] = "NV";
        return;
    }
    Dati[c] = senzaDomanda ? std::string("-") : CellaFs(Fs);
    Dati[c + 1] = senzaDomanda ? std::string(TestoNonSollecitato) : SiglaEsito(Fs);
}

void TRelazioneSolaio::CapitoloVerifiche()
{
    vantor::IncrementaParagrafo(1);
    TitoloCapitolo(vantor::GeneraIndiceParagrafo() + ". VERIFICHE.", true);
    StampaRiga("I risultati delle verifiche si riferiscono ad una fascia larga : " +
               floatS(locClass->Solaio().LarghezzaStriscia() / 10.0) + " cm");
    StampaRiga(locClass->DatiGen().MetodoVerifica() == 0 ? "Metodo di verifica: Stati Limite."
                                                        : "Metodo di verifica: Tensioni Ammissibili.");
    RigheVuote(1);
}

// ---------------------------------------------------------------------------
// Phase-1 resistance.

void TRelazioneSolaio::StampaResistenzaFase1(bool Titolo)
{
    const int T = Tipo();
    const std::string slx = Slv() ? " Verifiche SLV " : " Verifiche SLU ";
    const int n = locClass->NumAste();
    // A floor of one phase: the strength check of its only phase.
    const std::string nome = (Slv() ? "Verifiche SLV" : "Verifiche SLU") + std::string(" - Resistenza");
    if (T == 3 || T == 4) {
        TitoloParagrafo(TitoloVerificaGetto(nome, false), Titolo);
        // On a floor of one phase the panel carries its checks in that phase.
        StampaRiga(DueFasi() ? "Resistenze di progetto richieste alla fornitura di predalle affinchè siano assicurate "
                               "le verifiche di sicurezza in fase 1."
                             : "Resistenze di progetto richieste alla fornitura di predalle affinchè siano assicurate "
                               "le verifiche di sicurezza.");
        StampaRiga("N.Elem. :   numero elemento");
        StampaRiga("Sez.    :   sezione");
        Legenda("M", "Sd+", " :   ", "Valore di progetto del momento sollecitante positivo [daNm]");
        Legenda("M", "Rd+", " :   ", "Valore di progetto del momento resistente positivo [daNm]");
        Legenda("M", "Sd-", " :   ", "Valore di progetto del momento sollecitante negativo [daNm]");
        Legenda("M", "Rd-", " :   ", "Valore di progetto del momento resistente negativo [daNm]");
        Legenda("V", "Sd", "  :   ", "Valore di progetto della forza di taglio sollecitante [daN]");
        Legenda("V", "Rd", "  :   ", "Valore di progetto della forza di taglio resistente [daN]");
        RigheVuote(1);
        AzzeraBold();
        std::fill(Larg.begin(), Larg.begin() + 8, 1200);
        ApriTabellaVerifica(8);
        Intestazioni({"N.Elem.", "Sez.", Simbolo("M", "Sd+"), Simbolo("M", "Rd+"), Simbolo("M", "Sd-"),
                      Simbolo("M", "Rd-"), Simbolo("V", "Sd"), Simbolo("V", "Rd")});
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < NumSezioni; ++j) {
                const auto& r = Elemento(Elemento(d_ou.FlexPredF1, i), j);
                Dati[0] = std::to_string(i + 1);
                Dati[1] = NomeSezione(j);
                Dati[2] = floatS(r.Get<float>(4) / 100.0);
                Dati[3] = floatS(r.Get<float>(12) / 100.0);
                Dati[4] = floatS(r.Get<float>(16) / 100.0);
                Dati[5] = floatS(r.Get<float>(24) / 100.0);
                Dati[6] = floatS(r.Get<float>(28));
                Dati[7] = floatS(r.Get<float>(32));
                RigaTabella(false);
            }
        vantor::Rtf_ChiudiTabella();
        RigheVuote(1);
        return;
    }
    if (T != 1 && T != 2)
        return;
    if (Titolo)
        TitoloParagrafo(DueFasi() ? slx + "- Resistenza - Fase 1 " : TitoloVerificaGetto(nome, false), true);
    StampaRiga("N.Elem. : numero elemento");
    StampaRiga("Sez.    : sezione");
    Legenda("V", "Sd", "  : ", "Valore di progetto della forza di taglio sollecitante [daN]");
    Legenda("M", "Sd", "  : ", "Valore di progetto del momento sollecitante [daNm]");
    const std::string sigma = vantor::Rtf_Fs + "s" + vantor::Rtf_Ft + vantor::Rtf_P1 + "id" + vantor::Rtf_P0;
    // By allowable stresses the unfactored stresses meet σ amm, not fyd.
    const auto acciaio = ResistenzaAcciaioLamiera(locClass->DatiGen(), locClass->MatSteel().fyk());
    const std::string limite = acciaio.Ammissibili
                                   ? vantor::Rtf_Fs + "s" + vantor::Rtf_Ft + vantor::Rtf_P1 + "amm" + vantor::Rtf_P0
                                   : Simbolo("f", "yd");
    StampaRiga(sigma + "  : " + "Tensione ideale di calcolo [daN/cm²]");
    if (acciaio.Ammissibili)
        StampaRiga(limite + " : Tensione ammissibile dell'acciaio della lamiera [daN/cm²]");
    else
        Legenda("f", "yd", "  : ", "Valore di progetto della tensione di snervamento dell'acciaio [daN/cm²]");
    StampaRiga("Fs   : fattore di sicurezza");
    StampaRiga(EsitoLegenda);
    RigheVuote(1);
    AzzeraBold();
    std::fill(Larg.begin(), Larg.begin() + 8, 1200);
    Bold[7] = true;
    ApriTabellaVerifica(8);
    Intestazioni({"N.Elem.", "Sez.", Simbolo("V", "Sd"), Simbolo("M", "Sd"), sigma, limite, "Fs", "Esito"});
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < NumSezioni; ++j) {
            const auto& r = Elemento(Elemento(d_ou.ResistFase1, i), j);
            Dati[0] = std::to_string(i + 1);
            Dati[1] = NomeSezione(j);
            Dati[2] = floatS(r.Vsd);
            Dati[3] = floatS(r.Msd / 100.0);
            Dati[4] = floatS(r.Sid);
            Dati[5] = floatS(r.Fd);
            CelleEsito(6, r.CoefSic, SenzaDomandaTensioniLamiera(r), ValoriNonNumerici(r));
            RigaTabella(false);
        }
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
    StampaVerificheLamieraFase1();
}

// The sheet's own checks of the casting phase, where the check made them
// (an output written before them has none): bending with shear at every
// section, and the supports' reactions on the webs with the moment there.
void TRelazioneSolaio::StampaVerificheLamieraFase1()
{
    using R = quarnet::Tpdl_RisVer_Resist_Elem;
    const int n = locClass->NumAste();
    const auto acciaio = ResistenzaAcciaioLamiera(locClass->DatiGen(), locClass->MatSteel().fyk());
    const std::string notaAmmissibili = "Tensioni ammissibili: azioni senza coefficienti parziali e resistenze della "
                                        "lamiera divise per fy/σ amm = " + floatS(acciaio.Gamma, 2) + ".";
    auto fatte = [&](uint8_t bit) {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < NumSezioni; ++j)
                if ((Elemento(Elemento(d_ou.ResistFase1, i), j).Verifiche & bit) != 0)
                    return true;
        return false;
    };
    if (fatte(R::FlessioneTaglio)) {
        StampaRiga(vantor::Rtf_B1 + std::string("Lamiera: flessione e taglio") + vantor::Rtf_B0);
        Legenda("M", "Sd", "  : ", "Momento sollecitante della combinazione più gravosa [daNm]");
        Legenda("V", "Sd", "  : ", "Taglio sollecitante della stessa combinazione [daN]");
        Legenda("M", "c,Rd", "  : ", "Momento resistente della sezione efficace della lamiera [daNm]");
        Legenda("V", "b,Rd", "  : ", "Taglio resistente delle anime con la loro instabilità [daN]");
        StampaRiga("Interazione: M/Mc,Rd + (2 V/Vb,Rd - 1)² oltre V = 0.5 Vb,Rd, con il contributo delle sole ali "
                   "trascurato (a favore di sicurezza), e comunque V ≤ Vb,Rd.");
        if (acciaio.Ammissibili)
            StampaRiga(notaAmmissibili);
        StampaRiga("Fs   : fattore di sicurezza");
        StampaRiga(EsitoLegenda);
        RigheVuote(1);
        AzzeraBold();
        std::fill(Larg.begin(), Larg.begin() + 8, 1200);
        Bold[7] = true;
        ApriTabellaVerifica(8);
        Intestazioni({"N.Elem.", "Sez.", Simbolo("M", "Sd"), Simbolo("V", "Sd"), Simbolo("M", "c,Rd"),
                      Simbolo("V", "b,Rd"), "Fs", "Esito"});
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < NumSezioni; ++j) {
                const auto& r = Elemento(Elemento(d_ou.ResistFase1, i), j);
                if ((r.Verifiche & R::FlessioneTaglio) == 0)
                    continue;
                Dati[0] = std::to_string(i + 1);
                Dati[1] = NomeSezione(j);
                Dati[2] = floatS(r.MsdFV / 100.0);
                Dati[3] = floatS(r.VsdFV);
                Dati[4] = floatS(r.MRdFV / 100.0);
                Dati[5] = floatS(r.VbRd);
                CelleEsito(6, r.CoefFV, SenzaDomandaFlessioneTaglioLamiera(r), ValoriNonNumerici(r));
                RigaTabella(false);
            }
        vantor::Rtf_ChiudiTabella();
        RigheVuote(1);
    }
    if (!fatte(R::Appoggio))
        return;
    StampaRiga(vantor::Rtf_B1 + std::string("Lamiera: appoggi (resistenza locale delle anime e flessione)") +
               vantor::Rtf_B0);
    Legenda("F", "Ed", "  : ", "Reazione dell'appoggio della combinazione più gravosa [daN]");
    Legenda("l", "a", "  : ", "Lunghezza efficace d'appoggio [mm]");
    Legenda("R", "w,Rd", "  : ", "Resistenza locale delle anime della striscia [daN]");
    Legenda("M", "Ed", "  : ", "Momento sull'appoggio [daNm]");
    StampaRiga("Verifica: F/Rw,Rd ≤ 1, M/Mc,Rd ≤ 1 e M/Mc,Rd + F/Rw,Rd ≤ 1.25. Raggio interno di piega non dato: "
               "assunto r = 10 t (a favore di sicurezza); appoggio d'estremità con l'estremo della lamiera entro 1.5 "
               "volte l'altezza dell'anima.");
    if (acciaio.Ammissibili)
        StampaRiga(notaAmmissibili);
    if (fatte(R::LarghezzaAssunta))
        StampaRiga("Larghezza dell'appoggio non data: assunta la = 10 mm.");
    if (fatte(R::FuoriCampo))
        StampaRiga("Anime della lamiera fuori dal campo di validità della formula (r/t ≤ 10, hw/t ≤ 200 sen φ, "
                   "45° ≤ φ ≤ 90°): resistenza locale assunta nulla, verifica non superata.");
    StampaRiga("Fs   : fattore di sicurezza");
    StampaRiga(EsitoLegenda);
    RigheVuote(1);
    AzzeraBold();
    std::fill(Larg.begin(), Larg.begin() + 8, 1200);
    Bold[7] = true;
    ApriTabellaVerifica(8);
    Intestazioni({"N.Elem.", "Sez.", Simbolo("F", "Ed"), Simbolo("l", "a"), Simbolo("R", "w,Rd"), Simbolo("M", "Ed"),
                  "Fs", "Esito"});
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < NumSezioni; ++j) {
            const auto& r = Elemento(Elemento(d_ou.ResistFase1, i), j);
            if ((r.Verifiche & R::Appoggio) == 0)
                continue;
            Dati[0] = std::to_string(i + 1);
            Dati[1] = NomeSezione(j);
            Dati[2] = floatS(r.Fed);
            Dati[3] = floatS(r.La);
            Dati[4] = floatS(r.RwRd);
            Dati[5] = floatS(r.MedApp / 100.0);
            CelleEsito(6, r.CoefApp, SenzaDomandaAppoggioLamiera(r), ValoriNonNumerici(r));
            RigaTabella(false);
        }
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
}

void TRelazioneSolaio::ParagrafoResistenzaFase1()
{
    vantor::IncrementaParagrafo(2);
    TitoloParagrafo(vantor::GeneraIndiceParagrafo() +
                        TitoloVerificaGetto(Slv() ? "Verifiche SLV - Resistenza" : "Verifiche SLU - Resistenza", true),
                    true);
    StampaResistenzaFase1(false);
    RigheVuote(1);
}

// ---------------------------------------------------------------------------
// Bending and shear of the finished floor (and of a composite floor's slab).

void TRelazioneSolaio::StampaFlessione(bool Titolo)
{
    const int T = Tipo();
    if (!((T >= 1 && T <= 4) || T == 11))
        return;
    TitoloParagrafo(T == 11 ? std::string(" Verifiche Flessione ")
                            : TitoloVerificaEsercizio(Slv() ? "Verifiche SLV - Flessione" : "Verifiche SLU - Flessione",
                                                      false),
                    Titolo);
    StampaRiga("N.Elem. :   numero elemento");
    StampaRiga("Sez.    :   sezione");
    const bool lamiera = T == 1 || T == 2;
    // The check keeps its moments in daN·cm; the table prints them in
    // daN·m, and so must the legend.
    if (lamiera) {
        Legenda("M", "Sd", " :   ", "Valore di progetto del momento sollecitante [daNm]");
        Legenda("M", "Rd", " :   ",
                locClass->Solaio().LamieraNonCollaborante() != 0
                    ? "Valore di progetto del momento resistente della sezione in clsa con lamiera grecata non "
                      "collaborante[daNm]"
                    : "Valore di progetto del momento resistente della sezione composta lamiera grecata-clsa [daNm]");
    } else {
        Legenda("N", "Sd", " :   ", "Valore di progetto dell'azione assiale sollecitante [daN]");
        Legenda("M", "Sd", " :   ", "Valore di progetto del momento sollecitante [daNm]");
        Legenda("N", "Rd", " :   ", "Valore di progetto dell'azione assiale resistente [daN]");
        Legenda("M", "Rd", " :   ", "Valore di progetto del momento resistente [daNm]");
    }
    StampaRiga("Fs :   fattore di sicurezza");
    StampaRiga(EsitoLegenda);
    RigheVuote(1);
    AzzeraBold();
    const int col = lamiera ? 6 : 8;
    std::fill(Larg.begin(), Larg.begin() + col, 1200);
    Bold[static_cast<std::size_t>(col - 1)] = true;
    ApriTabellaVerifica(col);
    if (lamiera)
        Intestazioni({"N.Elem.", "Sez.", Simbolo("M", "Sd"), Simbolo("M", "Rd"), "Fs", "Esito"});
    else
        Intestazioni({"N.Elem.", "Sez.", Simbolo("N", "Sd"), Simbolo("M", "Sd"), Simbolo("N", "Rd"),
                      Simbolo("M", "Rd"), "FS", "Esito"});
    const int n = locClass->NumAste();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < NumSezioni; ++j) {
            const auto& r = Elemento(Elemento(d_ou.Flessione, i), j);
            std::size_t c = 0;
            Dati[c++] = std::to_string(i + 1);
            Dati[c++] = NomeSezione(j);
            if (!lamiera)
                Dati[c++] = floatS(r.Nsd);
            Dati[c++] = floatS(r.Msd / 100.0);
            if (!lamiera)
                Dati[c++] = floatS(r.Nrd);
            Dati[c++] = floatS(r.Mrd / 100.0);
            CelleEsito(c, r.CoefSic, SenzaDomandaFlessione(r, lamiera), ValoriNonNumerici(r));
            RigaTabella(false);
        }
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
}

void TRelazioneSolaio::ParagrafoFlessione()
{
    vantor::IncrementaParagrafo(2);
    TitoloParagrafo(vantor::GeneraIndiceParagrafo() +
                        TitoloVerificaEsercizio(Slv() ? "Verifiche SLV - Flessione" : "Verifiche SLU - Flessione", true),
                    true);
    RigheVuote(1);
    StampaFlessione(false);
}

void TRelazioneSolaio::StampaTaglio(bool Titolo)
{
    const int T = Tipo();
    if (!((T >= 1 && T <= 4) || T == 11))
        return;
    TitoloParagrafo(T == 11 ? std::string(" Verifiche Taglio ")
                            : TitoloVerificaEsercizio(Slv() ? "Verifiche SLV - Taglio" : "Verifiche SLU - Taglio", false),
                    Titolo);
    const bool predalle = T == 3 || T == 4;
    StampaRiga("N.Elem. :   numero elemento");
    StampaRiga("Sez.    :   sezione");
    if (predalle)
        StampaRiga("bw      :   larghezza minima della sezione [mm]");
    Legenda("V", "Sd", " :   ", "Valore di progetto della forza di taglio sollecitante [daN]");
    Legenda("V", "Rd", " :   ", "Valore di progetto della forza di taglio resistente [daN]");
    StampaRiga("Fs :   fattore di sicurezza");
    StampaRiga(EsitoLegenda);
    RigheVuote(1);
    AzzeraBold();
    const int col = predalle ? 7 : 6;
    std::fill(Larg.begin(), Larg.begin() + col, 1200);
    if (predalle)
        Bold[5] = true;
    ApriTabellaVerifica(col);
    if (predalle)
        Intestazioni({"N.Elem.", "Sez.", "bw", Simbolo("V", "Sd"), Simbolo("V", "Rd"), "Fs", "Esito"});
    else
        Intestazioni({"N.Elem.", "Sez.", Simbolo("V", "Sd"), Simbolo("V", "Rd"), "Fs", "Esito"});
    const int n = locClass->NumAste();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < NumSezioni; ++j) {
            const auto& r = Elemento(Elemento(d_ou.Taglio, i), j);
            std::size_t c = 0;
            Dati[c++] = std::to_string(i + 1);
            Dati[c++] = NomeSezione(j);
            if (predalle)
                Dati[c++] = floatS(LarghezzaAnima(r));
            Dati[c++] = floatS(r.Vsd);
            Dati[c++] = floatS(r.Vrd);
            CelleEsito(c, r.CoefSic, SenzaDomandaTaglio(r), ValoriNonNumerici(r));
            RigaTabella(false);
        }
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
}

void TRelazioneSolaio::ParagrafoTaglio()
{
    vantor::IncrementaParagrafo(2);
    TitoloParagrafo(vantor::GeneraIndiceParagrafo() +
                        TitoloVerificaEsercizio(Slv() ? "Verifiche SLV - Taglio" : "Verifiche SLU - Taglio", true),
                    true);
    StampaTaglio(false);
}

// ---------------------------------------------------------------------------
// Deflection and cracking.

namespace {

// Phase 1 of a floor of two phases has the casting deflection; a floor of
// one phase (any kind byte but 0, as the calculation reads it) has the
// service ones.
bool DeformabilitaPresente(const Tpdl_class& m, const quarnet::Tpdl_Dati_Output_ProgTCont& o)
{
    const bool sle = o.Presenti[1] != 0 || o.Presenti[2] != 0 || o.Presenti[3] != 0;
    return m.TySolaio() != 0 ? sle : o.Presenti[0] != 0;
}

} // namespace

void TRelazioneSolaio::StampaDeformabilita(bool Titolo)
{
    if (!DeformabilitaPresente(*locClass, d_ou))
        return;
    const int n = locClass->NumAste();
    auto riga = [&](int i, const std::string* comb, const quarnet::Tpdl_RisVer_Deform_TravCont& r) {
        std::size_t c = 0;
        Dati[c++] = std::to_string(i + 1);
        Dati[c++] = floatS(r.Luce);
        if (comb)
            Dati[c++] = *comb;
        Dati[c++] = NomeSezione(r.Sezione - 1);
        Dati[c++] = floatS(r.Freccia);
        Dati[c++] = floatS(r.FrecciaAmm);
        CelleEsito(c, r.CoefSic, SenzaDomandaFreccia(r), ValoriNonNumerici(r));
        RigaTabella(false);
    };
    if (locClass->TySolaio() == 0) {
        if (Titolo)
            TitoloParagrafo(" Verifiche - Deformabilità - Fase 1", true);
        for (const char* l : {"N.Elem.  : numero elemento", "LC       : luce di calcolo [mm]",
                              "Sez.     : sezione in cui si riscontra la freccia massima",
                              "Frd      : freccia di calcolo [mm]", "FrC      : valore limite della freccia [mm]",
                              "Fs       : fattore di sicurezza", EsitoLegenda})
            StampaRiga(l);
        RigheVuote(2);
        AzzeraBold();
        std::fill(Larg.begin(), Larg.begin() + 7, 1200);
        ApriTabellaVerifica(7);
        Intestazioni({"N.Elem.", "LC", "Sez.", "Frd", "FrC", "Fs", "Esito"});
        for (int i = 0; i < n; ++i)
            riga(i, nullptr, Elemento(d_ou.DefFase1, i));
        vantor::Rtf_ChiudiTabella();
        RigheVuote(1);
        return;
    }
    const bool ta = locClass->DatiGen().MetodoVerifica() != 0;
    TitoloParagrafo(TitoloVerificaEsercizio(ta ? "Verifiche - Deformabilità" : "Verifiche SLE - Deformabilità", false),
                    Titolo);
    for (const char* l : {"N.Elem.  : numero elemento", "LC       : luce di calcolo [mm]",
                          "Comb.    : tipo di combinazione a cui la verifica è riferita",
                          "Sez.     : sezione in cui si riscontra la freccia massima ",
                          "Frd      : freccia di calcolo [mm]", "FrC      : valore limite della freccia [mm]",
                          "Fs       : fattore di sicurezza", EsitoLegenda})
        StampaRiga(l);
    RigheVuote(1);
    AzzeraBold();
    std::fill(Larg.begin(), Larg.begin() + 8, 1200);
    ApriTabellaVerifica(8);
    Intestazioni({"N.Elem.", "LC", "COMB.", "Sez.", "Frd", "FrC", "Fs", "Esito"});
    const std::string rara = Slv() ? "Caratt." : "Rara", freq = "Freq.", qp = "Q.Perm.";
    for (int i = 0; i < n; ++i) {
        if (d_ou.Presenti[1])
            riga(i, &rara, Elemento(d_ou.DefCarat, i));
        if (d_ou.Presenti[2])
            riga(i, &freq, Elemento(d_ou.DefFreq, i));
        if (d_ou.Presenti[3])
            riga(i, &qp, Elemento(d_ou.DefQPerm, i));
    }
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
}

void TRelazioneSolaio::ParagrafoDeformabilita()
{
    // The casting phase's chapter: a floor of one phase has none, its
    // service deflections are the service chapter's (ParagrafoDeformabilitaFase2).
    if (locClass->TySolaio() != 0)
        return;
    ScriviParagrafoDeformabilita();
}

void TRelazioneSolaio::ScriviParagrafoDeformabilita()
{
    if (!DeformabilitaPresente(*locClass, d_ou))
        return;
    vantor::IncrementaParagrafo(2);
    const bool ta = locClass->DatiGen().MetodoVerifica() != 0;
    TitoloParagrafo(vantor::GeneraIndiceParagrafo() +
                        (locClass->TySolaio() == 0
                             ? std::string(". Verifiche - Deformabilità - Fase 1")
                             : TitoloVerificaEsercizio(ta ? "Verifiche - Deformabilità" : "Verifiche SLE - Deformabilità",
                                                       true)),
                    true);
    RigheVuote(1);
    StampaDeformabilita(false);
    RigheVuote(1);
}

void TRelazioneSolaio::StampaDeformabilitaFase2(bool Titolo)
{
    const int T = Tipo();
    // A floor of one phase has no second phase: StampaDeformabilita printed
    // its service deflections.
    if (T < 1 || T > 4 || locClass->TySolaio() != 0 || !(d_ou.Presenti[1] || d_ou.Presenti[2] || d_ou.Presenti[3]))
        return;
    TitoloParagrafo(" Verifiche SLE - Deformabilità - Fase 2", Titolo);
    for (const char* l : {"N.Elem.  : numero elemento", "LC       : luce di calcolo [mm]",
                          "Comb.    : tipo di combinazione a cui la verifica è riferita",
                          "Sez.     : sezione in cui si riscontra la freccia massima",
                          "Frd      : freccia di calcolo [mm]", "FrC      : freccia consentita [mm]",
                          "Fs       : fattore di sicurezza", EsitoLegenda})
        StampaRiga(l);
    RigheVuote(2);
    AzzeraBold();
    std::fill(Larg.begin(), Larg.begin() + 8, 1200);
    ApriTabellaVerifica(8);
    Intestazioni({"N.Elem.", "LC", "COMB.", "Sez.", "Frd", "FrC", "Fs", "Esito"});
    auto riga = [&](int i, const std::string& comb, const quarnet::Tpdl_RisVer_Deform_TravCont& r) {
        Dati[0] = std::to_string(i + 1);
        Dati[1] = floatS(r.Luce);
        Dati[2] = comb;
        Dati[3] = NomeSezione(r.Sezione - 1);
        Dati[4] = floatS(r.Freccia);
        Dati[5] = floatS(r.FrecciaAmm);
        CelleEsito(6, r.CoefSic, SenzaDomandaFreccia(r), ValoriNonNumerici(r));
        RigaTabella(false);
    };
    const bool ta = locClass->DatiGen().MetodoVerifica() != 0;
    for (int i = 0; i < locClass->NumAste(); ++i) {
        if (ta) {
            if (d_ou.Presenti[1])
                riga(i, "TA", Elemento(d_ou.DefCarat, i));
            continue;
        }
        if (d_ou.Presenti[1])
            riga(i, Slv() ? "Caratt." : "Rara", Elemento(d_ou.DefCarat, i));
        if (d_ou.Presenti[2])
            riga(i, "Freq.", Elemento(d_ou.DefFreq, i));
        if (d_ou.Presenti[3])
            riga(i, "Q. Perm.", Elemento(d_ou.DefQPerm, i));
    }
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
}

void TRelazioneSolaio::ParagrafoDeformabilitaFase2()
{
    if (!(d_ou.Presenti[1] || d_ou.Presenti[2] || d_ou.Presenti[3]))
        return;
    // The service deflections of a floor of one phase, once, under its own
    // title (it has no phase 2).
    if (locClass->TySolaio() != 0) {
        ScriviParagrafoDeformabilita();
        return;
    }
    vantor::IncrementaParagrafo(2);
    TitoloParagrafo(vantor::GeneraIndiceParagrafo() + ". Verifiche SLE - Deformabilità - Fase 2", true);
    RigheVuote(1);
    StampaDeformabilitaFase2(false);
}

void TRelazioneSolaio::StampaFessurazione(bool Titolo)
{
    if (Titolo) {
        TitoloParagrafo(TitoloVerificaEsercizio("Verifiche SLE - Fessurazione agli appoggi", false), true);
        RigheVuote(1);
    }
    const int T = Tipo();
    if (T == 1 || T == 2) {
        StampaRiga("N.Elem. :   numero elemento");
        StampaRiga("Comb.   :   tipo di combinazione a cui la verifica è riferita");
        StampaRiga("Sez.    :   sezione");
        Legenda("M", "Sd", "  :   ", "Valore di progetto del momento sollecitante [daNm]");
        Legenda("w", "d", "       :   ", "valore di calcolo della fessura[mm]");
        Legenda("w", "lim", "   :   ", "valore limite della fessura [mm]");
        StampaRiga("Fs :   fattore di sicurezza");
        StampaRiga(EsitoLegenda);
        RigheVuote(1);
        AzzeraBold();
        std::fill(Larg.begin(), Larg.begin() + 8, 1200);
        Larg[3] = 3000;
        ApriTabellaVerifica(8);
        Intestazioni({"N.Elem.", "COMB.", "Sez.",
                      Simbolo("M", locClass->DatiGen().Inclinazione() != 0 ? "Sd_Y" : "Sd"), Simbolo("w", "d"),
                      Simbolo("w", "lim"), "Fs", "Esito"});
        for (int i = 0; i < locClass->NumAste(); ++i) {
            std::string numero = std::to_string(i + 1);
            auto riga = [&](const char* comb, const quarnet::Tpdl_RisVer_Fessuraz_Elem& r, int j) {
                Dati[0] = numero;
                Dati[1] = comb;
                Dati[2] = NomeSezione(j);
                Dati[3] = floatS(r.Valore / 100.0);
                Dati[4] = floatS(r.Calcolato);
                Dati[5] = floatS(r.Limite);
                CelleEsito(6, r.CoefSic, SenzaDomandaFessurazione(r), ValoriNonNumerici(r));
                RigaTabella(false);
            };
            for (int j = 0; j < NumSezioni; ++j) {
                const auto& f = Elemento(Elemento(d_ou.FessFreq, i), j);
                if (f.Presente != 0) {
                    riga("Freq.", f, j);
                    numero.clear();
                }
                const auto& q = Elemento(Elemento(d_ou.FessQPerm, i), j);
                if (q.Presente != 0)
                    riga("Q. Perm.", q, j);
            }
        }
        vantor::Rtf_ChiudiTabella();
    }
    RigheVuote(1);
}

void TRelazioneSolaio::ParagrafoFessurazione()
{
    vantor::IncrementaParagrafo(2);
    TitoloParagrafo(vantor::GeneraIndiceParagrafo() +
                        TitoloVerificaEsercizio("Verifiche SLE - Fessurazione agli appoggi", true),
                    true);
    RigheVuote(1);
    StampaFessurazione(false);
}

// ---------------------------------------------------------------------------
// Punching and connectors.

void TRelazioneSolaio::StampaPunzonamento(bool Titolo)
{
    const int T = Tipo();
    if (T < 1 || T > 4)
        return;
    TitoloParagrafo(TitoloVerificaEsercizio(Slv() ? "Verifiche SLV - Punzonamento" : "Verifiche SLU - Punzonamento", false),
                    Titolo);
    Legenda("V", "p,Sd", "  : ", "Valore di progetto della forza sollecitante [kN]");
    Legenda("V", "p,Rd", "  : ", "Valore di progetto della resistenza a punzonamento [kN]");
    StampaRiga("Fs   : fattore di sicurezza");
    StampaRiga(EsitoLegenda);
    RigheVuote(1);
    AzzeraBold();
    std::fill(Larg.begin(), Larg.begin() + 4, 1200);
    Bold[3] = true;
    ApriTabellaVerifica(4);
    Intestazioni({Simbolo("V", "p,Sd"), Simbolo("V", "p,Rd"), "Fs", "Esito"});
    Dati[0] = floatS(d_ou.PunzVsd);
    Dati[1] = floatS(d_ou.PunzVrd);
    CelleEsito(2, d_ou.PunzCoefSic, SenzaDomandaPunzonamento(d_ou), PunzonamentoNonNumerico(d_ou));
    RigaTabella(false);
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
}

void TRelazioneSolaio::ParagrafoPunzonamento()
{
    vantor::IncrementaParagrafo(2);
    TitoloParagrafo(vantor::GeneraIndiceParagrafo() +
                        (Slv() ? ". Verifiche SLV - Punzonamento." : ". Verifiche SLU - Punzonamento."),
                    true);
    StampaPunzonamento(false);
}

void TRelazioneSolaio::StampaConnettori(bool Titolo)
{
    if (Tipo() != 11)
        return;
    TitoloParagrafo(" Verifiche Connettori ", Titolo);
    StampaRiga("N.Elem. :   numero elemento");
    StampaRiga("concio  :   numero concio");
    Legenda("V", "p", " :   ", "Valore di progetto della forza di taglio nel connettore [daN]");
    Legenda("V", "Rd", " :   ", "Valore di progetto della forza di taglio resistente [daN]");
    StampaRiga("Fs :   fattore di sicurezza");
    StampaRiga(EsitoLegenda);
    RigheVuote(1);
    AzzeraBold();
    std::fill(Larg.begin(), Larg.begin() + 6, 1200);
    ApriTabellaVerifica(6);
    Intestazioni({"N.Elem.", "Concio", Simbolo("V", "p"), Simbolo("V", "Rd"), "Fs", "Esito"});
    for (int i = 0; i < locClass->NumAste(); ++i)
        for (int j = 0; j < NumSezioni; ++j) {
            const auto& r = Elemento(Elemento(d_ou.Pioli, i), j);
            Dati[0] = std::to_string(i + 1);
            Dati[1] = NomeSezione(j);
            Dati[2] = floatS(r.Valore);
            // The record is packed: std::min would bind references to
            // unaligned floats.
            const float limite = r.Limite, calcolato = r.Calcolato;
            Dati[3] = floatS(std::min(limite, calcolato));
            CelleEsito(4, r.CoefSic, SenzaDomandaConnettore(r), ValoriNonNumerici(r));
            RigaTabella(false);
        }
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
}

// ---------------------------------------------------------------------------
// Member checks of dry floors.

// One row per check made: its name, its ratio and "V" up to 1; a check
// that met no demand "Non sollecitato", without a ratio.
void TRelazioneSolaio::RigheMembratura(const std::vector<TRigaMembratura>& righe)
{
    for (const auto& r : righe) {
        Dati[0] = r.Verifica;
        Dati[1] = r.SenzaDomanda || r.SenzaRapporto ? std::string("-") : floatS(r.Rapporto, 3);
        Dati[2] = r.SenzaDomanda ? std::string(TestoNonSollecitato) : r.Ok ? "V" : "NV";
        RigaTabella(false);
    }
}

namespace {

// A member's heading outcome: one whose checks all met no demand passed
// none, and says so.
std::string EsitoMembratura(bool superata, const std::vector<TRigaMembratura>& righe)
{
    if (superata && RigheSenzaDomanda(righe))
        return " - non sollecitata";
    return superata ? " - verificata" : " - NON verificata";
}

} // namespace

void TRelazioneSolaio::Stampa_DelmorSteelAsta_Movra(const std::string& nome, const quarnet::Tbrask_RisVerAstaSteel& r)
{
    const auto& o = r.Output;
    const auto righe = RigheVerificaAcciaio(o);
    StampaRiga(vantor::Rtf_B1 + nome + vantor::Rtf_B0 + EsitoMembratura(o.Superata(), righe));
    AzzeraBold();
    Larg[0] = 3000;
    Larg[1] = 1600;
    Larg[2] = 1200;
    Bold[2] = true;
    ApriTabellaVerifica(3);
    Intestazioni({"Verifica", "Rapporto", "Esito"});
    RigheMembratura(righe);
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
}

void TRelazioneSolaio::Stampa_DelmorWoodAsta(const std::string& nome, const quarnet::Tbrask_RisVerAstaWood& r)
{
    using O = quarnet::TQORVA_OffsetOutput;
    const auto& v = r.Risultati;
    const auto righe = RigheVerificaLegno(v);
    StampaRiga(vantor::Rtf_B1 + nome + vantor::Rtf_B0 + EsitoMembratura(v.Superata(), righe));
    // A check that stopped has no figures: its table still gives the row
    // saying why.
    if (v.Completata())
        StampaRiga("kmod = " + floatS(v.Get<float>(O::Kmod)) + "; " +
                   Simbolo(vantor::Rtf_Fs + "s" + vantor::Rtf_Ft, "m,d") + " = " + floatS(v.Get<float>(O::SigmaM)) +
                   " N/mm²; " + Simbolo("f", "m,d") + " = " + floatS(v.Get<float>(O::FmD)) + " N/mm²");
    if (v.Completata() && v.GetBoolean(O::DeformabilitaEseguita))
        StampaRiga(Simbolo("u", "ist") + " = " + floatS(v.Get<float>(O::FrecciaIst)) + " mm; " + Simbolo("u", "fin") +
                   " = " + floatS(v.Get<float>(O::FrecciaFin)) + " mm");
    AzzeraBold();
    Larg[0] = 3000;
    Larg[1] = 1600;
    Larg[2] = 1200;
    Bold[2] = true;
    ApriTabellaVerifica(3);
    Intestazioni({"Verifica", "Rapporto", "Esito"});
    RigheMembratura(righe);
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
}

void TRelazioneSolaio::StampaVerificheAsteSecco()
{
    const int T = Tipo();
    if (T == 5 || T == 6 || T == 7 || T == 9) {
        if (verAs.empty())
            return;
        if (T == 7 || T == 9) {
            // The member checks read the profile by its name: say which.
            const std::string p = NomeProfiloPdl(locClass->Solaio());
            StampaRiga("Profilo delle travi: " + (p.empty() ? std::string("non assegnato") : p) + ".");
        } else {
            StampaRiga("Lamiera: flessione e taglio con il contributo delle sole ali trascurato; \"Appoggio nodo\": "
                       "la reazione contro la resistenza locale delle anime (raggio interno di piega non dato: "
                       "assunto r = 10 t) con la flessione sull'appoggio, a favore di sicurezza.");
        }
        StampaRiga("Rapporto : domanda / capacità della verifica (verificata fino a 1)");
        RigheVuote(1);
        for (std::size_t j = 0; j < verAs.size(); ++j)
            Stampa_DelmorSteelAsta_Movra("Asta " + std::to_string(j + 1), verAs[j]);
    } else if (T == 8 || T == 11) {
        if (verAw.empty())
            return;
        StampaRiga("Rapporto : domanda / capacità della verifica (verificata fino a 1)");
        RigheVuote(1);
        for (std::size_t j = 0; j < verAw.size(); ++j)
            Stampa_DelmorWoodAsta("Asta " + std::to_string(verAw[j].NumAsta > 0 ? verAw[j].NumAsta : static_cast<int>(j + 1)),
                                  verAw[j]);
    }
}

void TRelazioneSolaio::StampaVerificaTavolato()
{
    quarnet::Tbrask_RisVerAstaWood r;
    try {
        r.Risultati = VerificaTavolato(*locClass);
    } catch (const vantor::EMovra& e) {
        StampaRiga(vantor::Rtf_B1 + std::string("Tavolato") + vantor::Rtf_B0 + " - NON verificato");
        StampaRiga(e.what());
        RigheVuote(1);
        return;
    }
    Stampa_DelmorWoodAsta("Tavolato", r);
}

} // namespace pendrel
