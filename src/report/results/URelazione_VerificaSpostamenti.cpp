#include "report/results/URelazione_VerificaSpostamenti.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Tsef_IeT.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/USchemaParagrafi.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/engine/UStatoRecordVerifiche.h"

namespace fs = std::filesystem;

namespace report {

namespace {

using vantor::Rtf_Fs;
using vantor::Rtf_Ft;
using vantor::Rtf_P0;
using vantor::Rtf_P1;

void RigaSpo(const std::string& t) { StampaRigaFormattata(t, false, 3); }

// The drift check's storey record (2,081 bytes: a version, then 52 storey
// entries of 38 bytes) and its element records (31 bytes).
constexpr std::size_t DimRecordSpo = 2081, DimVoceSpo = 38, DimElementoSpo = 31;
constexpr int32_t VersioneSpo = 288;

struct TPianoSpo {
    float VxMax = 0, VyMax = 0, VxMin = 0, VyMin = 0, drx = 0, dry = 0, h = 0, dlim = 0;
    bool ok = false;
};
struct TElementoSpo {
    int32_t piano = 0;
    uint8_t tipo = 0;
    int32_t num1 = 0, num2 = 0;
    float drx = 0, dry = 0, H = 0, dlim = 0;
    bool ok = false;
};

template <class T>
T DaByteSpo(const std::vector<uint8_t>& b, std::size_t o)
{
    T v{};
    std::memcpy(&v, b.data() + o, sizeof v);
    return v;
}

// Storey levels of the solver input with model nodes: 0 .. N.
int LivelliSpo()
{
    if (!DatiCalcoloRel || !DatiCalcoloRel->GetPSefInput())
        return 0;
    const auto& in = *DatiCalcoloRel->GetPSefInput();
    int maxLiv = 0;
    for (int i = 1; i <= in.NumNodi && i < static_cast<int>(in.Nodi.size()); ++i) {
        const auto& n = in.Nodi[static_cast<std::size_t>(i)];
        if (n.NodoModello > 0)
            maxLiv = std::max(maxLiv, n.PianoReale);
    }
    return std::min(maxLiv, 51);
}

// Why the drift files cannot be printed ("" when they can): missing, short,
// of another version, or of another calculation or model than the report's
// (by the check run's stamp of the drift files).
std::string MotivoFileSpo(const nubrel::TInputMovra& m, const std::string& file, bool record)
{
    std::error_code ec;
    if (NomeFileTmpRel.empty() || !fs::exists(file, ec))
        return "Verifica degli spostamenti non eseguita: eseguire le verifiche prima di creare la relazione.";
    switch (StatoTimbroRecordVerifiche(m, checkdata::TFamigliaRecord::Spostamenti)) {
    case TStatoRecordVerifiche::Obsoleti:
        return "La verifica degli spostamenti è precedente all'ultimo calcolo: eseguire di nuovo le verifiche.";
    case TStatoRecordVerifiche::NonValidi:
        return checkdata::MessaggioRecordNonValidi(checkdata::TFamigliaRecord::Spostamenti) + ".";
    default: break;
    }
    const auto dim = fs::file_size(file, ec);
    if (ec || (record ? dim < 2 * DimRecordSpo : dim % DimElementoSpo != 0))
        return "Il file della verifica degli spostamenti è danneggiato o incompleto: eseguire di nuovo le verifiche.";
    return {};
}

bool MotivoInRelazioneSpo(const std::string& motivo, int id)
{
    if (motivo.empty())
        return false;
    StampaRigaFormattata(motivo, true, 3);
    RigaVuota(2);
    for (const auto& s : ParagrafiSaltati)
        if (s.id == id && s.motivo == motivo)
            return true;
    ParagrafiSaltati.push_back({id, DidascaliaParagrafo(id), motivo});
    return true;
}

// The relation of the drift rule: dr < [(2/3)] limit h [≤ 0.01 h].
void RelazioneSpo(vantor::TNormativa norma, bool slo, bool perElementi, bool rapportoUtente, float limite)
{
    std::string r = "d" + Rtf_P1 + "r" + Rtf_P0 + " < ";
    if (slo)
        r += rapportoUtente && !perElementi ? "(2/3)" : "(2/3) · ";
    r += FormatoRel("%5.4f", limite) + " h";
    if (rapportoUtente && !(slo && perElementi))
        r += " " + Rtf_Fs + "£" + Rtf_Ft + " 0.01 h";
    vantor::StampaAlign = 2;
    StampaRigaRtfTabulata(r);
    vantor::StampaAlign = 3;
    RigaVuota();
    (void)norma;
}

} // namespace

void StampaVerificaSpostamenti(const nubrel::TInputMovra& m, bool slo, bool conTabelle)
{
    const auto& pref = checkdata::PreferenzeVerifiche();
    const int id = slo ? 2008 : 2006;
    const vantor::TNormativa norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    const bool valutazione =
        m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    const int n = NumeroTabella;
    const float limite = checkdata::LimiteSpostamentoInterpiano(norma, pref);
    std::string descr;
    checkdata::DescrizioneLimiteSpostamentoInterpiano(norma, pref, descr);
    const bool rapportoUtente = pref.Sld.ValoreLimiteSL == (norma == vantor::TNormativa::DM2018 ? 2 : 1);

    if (pref.Sld.TipoVerifica == 0) {
        StampaIntestazione(3, " Verifica.");
        ImpostaCarattereTesto();
        RigaVuota();
        RigaSpo(std::string("Tale verifica, controlla che gli spostamenti strutturali non producano danni tali da "
                            "compromettere ") +
                (slo ? "l’operatività" : "l’agibilità") + " della struttura.");
        RigaSpo("Gli spostamenti considerati sono relativi alle combinazioni di carico descritte nel paragrafo "
                "\"Condizioni di carico valutate\" della presente relazione.");
        RigaVuota();
        RigaSpo("Si riportano i dati della verifica:");
        RigaVuota();
        const std::string file = NomeFileTmpRel + ".VerificaSLD";
        if (MotivoInRelazioneSpo(MotivoFileSpo(m, file, true), id))
            return;
        const auto tutto = vantor::CaricaFile(file);
        std::vector<uint8_t> rec(tutto.begin() + static_cast<std::ptrdiff_t>(slo ? DimRecordSpo : 0),
                                 tutto.begin() + static_cast<std::ptrdiff_t>(slo ? 2 * DimRecordSpo : DimRecordSpo));
        if (DaByteSpo<int32_t>(tutto, 0) != VersioneSpo &&
            MotivoInRelazioneSpo("Il file della verifica degli spostamenti è di un'altra versione: eseguire di nuovo "
                                 "le verifiche.",
                                 id))
            return;
        const int N = LivelliSpo();
        std::vector<TPianoSpo> piani(static_cast<std::size_t>(N + 1));
        for (int i = 0; i <= N; ++i) {
            const std::size_t o = 4 + DimVoceSpo * static_cast<std::size_t>(i);
            auto& p = piani[static_cast<std::size_t>(i)];
            p = {DaByteSpo<float>(rec, o),      DaByteSpo<float>(rec, o + 4),  DaByteSpo<float>(rec, o + 8),
                 DaByteSpo<float>(rec, o + 12), DaByteSpo<float>(rec, o + 16), DaByteSpo<float>(rec, o + 20),
                 DaByteSpo<float>(rec, o + 24), DaByteSpo<float>(rec, o + 28), rec[o + 32] != 0};
        }
        if (conTabelle) {
            RigaSpo("Vx max\t\t: valore massimo della traslazione X globale dell’impalcato considerato;");
            RigaSpo("Vy max\t\t: valore massimo della traslazione Y globale dell’impalcato considerato;");
            RigaSpo("Vx min\t\t: valore minimo della traslazione X globale dell’impalcato considerato;");
            RigaSpo("Vy min\t\t: valore minimo della traslazione Y globale dell’impalcato considerato;");
            RigaVuota(2);
            vantor::StampaCr3("Tabella " + std::to_string(n) + ".II");
            ImpostaCarattereTabelle();
            Colonne({1000, 1000, 1000, 1000, 1000});
            Celle({"Piano Reale", "Vx min [cm]", "Vx max [cm]", "Vy min [cm]", "Vy max [cm]"});
            ApriTabellaBuffer(5);
            RigaTabellaBuffer(true);
            for (int i = 0; i <= N; ++i) {
                const auto& p = piani[static_cast<std::size_t>(i)];
                Celle({FormatoRel("%d", i), FormatoRel("%1.4f", p.VxMin), FormatoRel("%1.4f", p.VxMax), FormatoRel("%1.4f", p.VyMin),
                       FormatoRel("%1.4f", p.VyMax)});
                RigaTabellaBuffer(false);
            }
            vantor::Rtf_ChiudiTabella();
            ImpostaCarattereTesto();
        } else {
            RigaSpo("Vedi tabella " + std::to_string(n) + ".II");
            RigaVuota();
        }
        RigaVuota();
        if (slo)
            RigaSpo("Per edifici con il seguente tipo di elementi: " + descr +
                    ", il controllo viene fatto tramite la seguente relazione:");
        else
            RigaSpo("Per edifici con " + descr + " il controllo viene fatto tramite la seguente relazione:");
        RelazioneSpo(norma, slo, false, rapportoUtente, limite);
        if (conTabelle || !slo) {
            RigaSpo("dove:");
            StampaRigaRtfTabulata("d" + Rtf_P1 + "r" + Rtf_P0 + ": spostamento relativo tra due impalcati consecutivi;");
            RigaSpo(slo ? "h : altezza dell’impalcato;" : "h: altezza dell’impalcato;");
            RigaVuota();
            RigaSpo("Si riportano, quindi, i risultati della verifica:");
            RigaVuota();
        }
        if (conTabelle) {
            RigaSpo(slo ? "Impalcati\t: impalcati relativi al piano considerato;"
                        : "Impalcati\t: impalcati relativi al piano reale considerato;");
            RigaSpo("drx\t\t: traslazione relativa X globale del piano considerato;");
            RigaSpo("dry\t\t: traslazione relativa Y globale del piano considerato;");
            RigaSpo("h\t\t: altezza del piano considerato;");
            RigaSpo("dlim\t\t: spostamento limite da normativa;");
            RigaSpo("Esito\t\t: esito della verifica;");
            RigaVuota();
            vantor::StampaCr3("Tabella " + std::to_string(n) + ".III");
            ImpostaCarattereTabelle();
            Colonne({1000, 1000, 1000, 1000, 1000, 1000, 2000});
            Celle({"Piano Reale", "Impalcati", "drx [cm]", "dry [cm]", "h [cm]", "dlim [cm]", "Esito"});
            ApriTabellaBuffer(7);
            RigaTabellaBuffer(true);
            for (int i = 1; i <= N; ++i) {
                const auto& p = piani[static_cast<std::size_t>(i)];
                Celle({FormatoRel("%d", i), FormatoRel("%d - %d", i - 1, i), FormatoRel("%1.4f", p.drx), FormatoRel("%1.4f", p.dry),
                       FormatoRel("%.2f", p.h), FormatoRel("%.2f", p.dlim), p.ok ? "Verificato" : "Non Verificato"});
                RigaTabellaBuffer(false);
            }
            vantor::Rtf_ChiudiTabella();
        } else {
            RigaSpo("Vedi tabella " + std::to_string(n) + ".III");
            RigaVuota();
        }
    } else if (!valutazione) {
        if (slo) {
            RigaVuota();
            ImpostaCarattereTesto();
        }
        RigaSpo("Per edifici con il seguente tipo di elementi: " + descr +
                ", il controllo viene fatto tramite la seguente relazione:");
        RelazioneSpo(norma, slo, true, rapportoUtente, limite);
        if (!slo || conTabelle) {
            RigaSpo("dove:");
            if (slo) {
                StampaRigaRtfTabulata("d" + Rtf_P1 + "r" + Rtf_P0 +
                                      " è lo spostamento relativo tra due impalcati consecutivi;");
                RigaSpo("h è l’altezza dell’impalcato;");
            } else {
                StampaRigaRtfTabulata("d" + Rtf_P1 + "r" + Rtf_P0 +
                                      ": spostamento relativo tra due impalcati consecutivi;");
                RigaSpo("h: altezza dell’impalcato;");
            }
            RigaVuota();
        }
        if (conTabelle) {
            const std::string file = NomeFileTmpRel + (slo ? ".VerificaSLO2" : ".VerificaSLD2");
            if (MotivoInRelazioneSpo(MotivoFileSpo(m, file, false), id))
                return;
            RigaSpo("Piano\t\t: piano considerato;");
            RigaSpo("ELEMENTO\t: tipo e numero dell’elemento considerato;");
            RigaSpo("drx\t\t: traslazione relativa X globale del piano considerato;");
            RigaSpo("dry\t\t: traslazione relativa Y globale del piano considerato;");
            RigaSpo("H\t\t: altezza del piano considerato;");
            RigaSpo("dlim\t\t: spostamento limite da normativa;");
            RigaSpo("Esito\t\t: esito della verifica;");
            RigaVuota();
            const auto b = vantor::CaricaFile(file);
            std::vector<TElementoSpo> el;
            for (std::size_t o = 0; o + DimElementoSpo <= b.size(); o += DimElementoSpo)
                el.push_back({DaByteSpo<int32_t>(b, o), b[o + 4], DaByteSpo<int32_t>(b, o + 5),
                              DaByteSpo<int32_t>(b, o + 9), DaByteSpo<float>(b, o + 13), DaByteSpo<float>(b, o + 17),
                              DaByteSpo<float>(b, o + 21), DaByteSpo<float>(b, o + 25), b[o + 29] != 0});
            vantor::StampaCr3("Tabella " + std::to_string(n) + ".II");
            ImpostaCarattereTabelle();
            Colonne({1000, 2000, 1000, 1000, 1000, 1000, 1500});
            Celle({"Piano", "ELEMENTO", "drx [cm]", "dry [cm]", "H [cm]", "dlim [cm]", "Esito"});
            ApriTabellaBuffer(7);
            RigaTabellaBuffer(true);
            for (int s = 1; s <= m.numPianiUsati(); ++s) {
                std::string nome = m.DatiGenModello.getNomePiano(s);
                for (const auto& e : el) {
                    if (e.piano != s)
                        continue;
                    Celle({nome,
                           e.tipo == 0 ? "Pilastro N° " + std::to_string(e.num1)
                                       : "Parete " + std::to_string(e.num1) + "-" + std::to_string(e.num2),
                           FormatoRel("%8.4f", e.drx), FormatoRel("%8.4f", e.dry), FormatoRel("%8.4f", e.H),
                           FormatoRel("%8.4f", e.dlim), e.ok ? "Verificato" : "Non Verificato"});
                    RigaTabellaBuffer(false);
                    nome.clear();
                }
            }
            vantor::Rtf_ChiudiTabella();
        } else {
            RigaSpo("Vedi tabella " + std::to_string(n) + ".II");
            RigaVuota();
        }
    }
    ImpostaCarattereTesto();
    RigaVuota(2);
}

} // namespace report
