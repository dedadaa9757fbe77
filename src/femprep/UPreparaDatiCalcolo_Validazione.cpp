// Checks of the building model before the solver input is assembled.
#include "femprep/UPreparaDatiCalcolo_Validazione.h"

#include <cstring>

#include "femprep/UPreparaDatiCalcolo_Comune.h"
#include "platform/nubrel/Inputmovra.h"

namespace femprep {

namespace {

struct TContestoValidazione {
    nubrel::TInputMovra& m;
    TVetPreparaDatiCalcoloErrori& errori;
    TVista3DPreparazione* vista;
    bool primoPassoFP;
    int pga;
    bool sismico;
    bool nonLineare;
};

// Validation before assembly. Returns false when the preparation must stop.

// The isolator kind of an 'S' section (2 a slider) is the byte that the
// stored section record keeps where the 'Z' shape starts its dimensions: the
// first byte of E[1].
uint8_t TipoIsolatore(const vantor2::TSezione& s)
{
    unsigned char b[sizeof(float)];
    const float e = s.E[1];
    std::memcpy(b, &e, sizeof b);
    return b[0];
}

// Friction-pendulum isolators work as one system on one level: other
// isolators beside them (sliders apart) and pendulums on more than one
// storey are reported, once per storey. The model keeps one set of pendulum
// data for all of them, so two pendulum types cannot differ in it.
void IsolatoriAttritoPendolo(TContestoValidazione& c)
{
    const auto& m = c.m;
    const int numPiani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    auto sezioneColonna = [&](int s, int n) -> const vantor2::TSezione* {
        const auto a = m.GestioneAste.getAsta1(s, n);
        return EPilastro(a.TipoAsta) ? Sezione(m, a.Sezione) : nullptr;
    };
    int pianoFP = -1;
    for (int s = 0; s <= numPiani; ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
            const vantor2::TSezione* z = sezioneColonna(s, n);
            if (z != nullptr && z->Forma == 'P') {
                pianoFP = s;
                break;
            }
        }
    if (pianoFP < 0)
        return;
    for (int s = 0; s <= numPiani; ++s) {
        bool diversi = false, altroPiano = false;
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
            const vantor2::TSezione* z = sezioneColonna(s, n);
            if (z == nullptr)
                continue;
            const bool isolatore = z->Forma == 'S' && TipoIsolatore(*z) != 2;
            diversi = diversi || isolatore;
            altroPiano = altroPiano || (pianoFP != 0 && s != pianoFP && (isolatore || z->Forma == 'P'));
        }
        if (diversi)
            AggiungiErrore(TE_IsoFPDiversi, c.errori);
        if (altroPiano)
            AggiungiErrore(TE_IsoFPSuPiuPiani, c.errori);
    }
}

bool Validazione(TContestoValidazione& c)
{
    const auto& m = c.m;
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const int numPiani = d.NumPiani;
    const int norm = static_cast<int>(d.Codici.Normativa);

    // Seismic beam geometry (web width and width/height ratio).
    if (c.pga == 0 && c.sismico && (norm == 5 || norm == 6)) {
        for (int s = 0; s <= numPiani; ++s)
            for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
                const auto a = m.GestioneAste.getAsta1(s, n);
                if (a.TipoAsta != nubrel::TTipoAsta::Trave)
                    continue;
                const vantor2::TSezione* sez = Sezione(m, a.Sezione);
                if (sez == nullptr || sez->TipoMateriale != 0)
                    continue;
                const char f = static_cast<char>(sez->Forma);
                if (f != '+' && f != 'F' && f != 'I' && f != 'R' && f != 'T')
                    continue;
                double b, h;
                LarghezzaAltezza(*sez, b, h);
                const int glob = m.GestioneAste.getIdGlobale(s, n);
                if (b < 20)
                    AggiungiErrore(TE_TraveTroppoStretta, c.errori, c.vista, static_cast<float>(a.Filo1),
                                   static_cast<float>(a.Filo2), static_cast<float>(s), 1, glob);
                else if (f != 'F' && h > 0 && b / h < 0.25)
                    AggiungiErrore(TE_LargTraveInfLargPil, c.errori, c.vista, static_cast<float>(a.Filo1),
                                   static_cast<float>(a.Filo2), static_cast<float>(s), 1, glob);
            }
    }

    IsolatoriAttritoPendolo(c);

    // Slab meshes without a slab type.
    bool fermati = false;
    for (int s = 0; s <= numPiani; ++s)
        for (int n = 1; n <= m.SolaiMaglie.numElementi(s); ++n)
            if (m.SolaiMaglie.getMaglia(n, s).TipoSolaio <= 0) {
                AggiungiErrore(TE_TipSolMagliaNonAssegnata, c.errori, nullptr, static_cast<float>(n),
                               static_cast<float>(s));
                fermati = true;
            }
    if (fermati)
        return false;

    // Seismic-assessment restrictions.
    if (c.pga != 0) {
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
            const vantor2::TSezione* sez = Sezione(m, m.GestioneAste.getAstaGlob(g).Sezione);
            if (sez != nullptr && sez->Forma == 'P') {
                AggiungiErrore(TE_PGAIsolatori, c.errori);
                return false;
            }
        }
        if (c.nonLineare)
            for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
                const vantor2::TSezione* sez = Sezione(m, m.GestioneAste.getAstaGlob(g).Sezione);
                if (sez != nullptr && sez->Forma == 'S') {
                    AggiungiErrore(TE_PGAnlSezNonValide, c.errori);
                    return false;
                }
            }
    }

    // Missing reinforcement of concrete members.
    const auto& pc = d.Opzioni.PuntoControllo;
    if ((c.nonLineare && pc.Tipo == nubrel::TTipoPuntoControllo::Automatico) || c.pga != 0) {
        const TTipoErrore cod = c.nonLineare ? TE_NLElemNonArmato : TE_PGAElemNonArmato;
        for (int s = 0; s <= numPiani; ++s)
            for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
                const auto a = m.GestioneAste.getAsta1(s, n);
                const vantor2::TSezione* sez = Sezione(m, a.Sezione);
                if (sez == nullptr || sez->TipoMateriale != 0 || m.ePilHZero(s, n))
                    continue;
                if (!m.GestioneAste.presenzaFerri(s, n))
                    AggiungiErrore(cod, c.errori, nullptr, 1, static_cast<float>(m.GestioneAste.getIdGlobale(s, n)));
            }
    }

    // Strengthening and tie beams, in one pass over the members.
    bool tiranti = false;
    for (int s = 0; s <= numPiani; ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
            const auto a = m.GestioneAste.getAsta1(s, n);
            const vantor2::TSezione* sez = Sezione(m, a.Sezione);
            if (sez != nullptr && sez->NumConsolidamenti > 0) {
                int codice = 0;
                if (m.ModoModello == 0) {
                    if (!c.primoPassoFP && c.pga == 0 && !c.nonLineare)
                        codice = 1;
                } else if (m.ModoModello == 1 && !m.GestioneAste.presenzaFerri(s, n) && !sez->Fondazione &&
                           sez->TipoMateriale != 4) {
                    codice = 2;
                }
                if (codice == 0 && a.IdFrp > 0)
                    codice = 3;
                if (codice != 0) {
                    AggiungiErrore(TE_IncompatibilitaConsolidamenti, c.errori, nullptr, static_cast<float>(n),
                                   static_cast<float>(s), static_cast<float>(codice));
                    return false;
                }
            }
            if (a.SottoTipo == nubrel::TTipoElementoAsta::CordoloPlinti) {
                const nubrel::TPianoNum estremi[2] = {{a.Piano1, a.Filo1}, {a.Piano2, a.Filo2}};
                for (int e = 0; e < 2; ++e) {
                    const auto p = m.GestioneNodi.esisteValore(estremi[e].Piano, estremi[e].Num);
                    if (!p[4] && !p[7]) {
                        AggiungiErrore(TE_AssenzaPlintiSuTraviColl, c.errori, nullptr,
                                       static_cast<float>(m.GestioneAste.getIdGlobale(s, n)),
                                       static_cast<float>(e + 1));
                        tiranti = true;
                    }
                }
            }
        }
    if (tiranti)
        return false;

    // Pushover control point on a floor with elements.
    if (pc.Tipo == nubrel::TTipoPuntoControllo::BaricentroPiano || pc.Tipo == nubrel::TTipoPuntoControllo::NodiPiano) {
        bool trovato = false;
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob() && !trovato; ++g) {
            const auto a = m.GestioneAste.getAstaGlob(g);
            trovato = a.Piano1 == pc.Piano || a.Piano2 == pc.Piano;
        }
        if (!trovato) {
            AggiungiErrore(TE_PuntoDiControlloNonValido, c.errori);
            return false;
        }
    }

    // Buckling needs members above the foundation.
    if (c.pga == 0 && d.Opzioni.EseguiBuckling != 0) {
        bool elevazione = false;
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob() && !elevazione; ++g) {
            const vantor2::TSezione* sez = Sezione(m, m.GestioneAste.getAstaGlob(g).Sezione);
            elevazione = sez != nullptr && !sez->Fondazione && sez->Forma != 'S' && sez->Forma != 'P';
        }
        if (!elevazione)
            AggiungiErrore(TE_BucklingConPareti, c.errori);
    }
    return true;
}

} // namespace

bool ValidaModelloPreparazione(nubrel::TInputMovra& m, const TOpzioniValidazione& o, TVista3DPreparazione* vista,
                               TVetPreparaDatiCalcoloErrori& errori)
{
    TContestoValidazione c{m, errori, vista, o.primoPassoFP, o.pga, o.sismico, o.nonLineare};
    return Validazione(c);
}

} // namespace femprep
