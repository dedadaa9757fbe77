#pragma once
// The fixture of the report tests: the example building in a folder of its
// own, the report context set on it and the default print combination.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/Rtfdoc.h"

// The paragraphs and table cells of a document read back by our reader, one
// per line.
inline std::string TestoBlocchiRtf(const vantor::RtfLetto& letto)
{
    std::string t;
    for (const auto& b : letto.blocchi) {
        if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
            t += p->testo + "\n";
        else
            for (const auto& r : std::get<vantor::RtfLettoTabella>(b).righe) {
                for (const auto& c : r)
                    t += c + "|";
                t += "\n";
            }
    }
    return t;
}

// The file read back by our reader.
inline vantor::RtfLetto LeggiFileRtf(const std::filesystem::path& file)
{
    std::ifstream f(file, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return vantor::LeggiRtf(s.str());
}

// The paragraphs and table cells of an RTF file read back by our reader, one
// per line.
inline std::string TestoDocumentoRtf(const std::filesystem::path& file) { return TestoBlocchiRtf(LeggiFileRtf(file)); }

// The text of TestoDocumentoRtf up to the closing chapter that lists the
// paragraphs left out (whose lines repeat each chapter's reason), and that
// chapter alone.
inline std::string CapitoliDelDocumento(const std::string& testo)
{
    return testo.substr(0, testo.find(" Paragrafi non scritti\n"));
}
inline std::string ChiusuraDelDocumento(const std::string& testo)
{
    const auto k = testo.find(" Paragrafi non scritti\n");
    return k == std::string::npos ? std::string() : testo.substr(k);
}

class EsempioRelazione : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        cartella = std::filesystem::path(MOVRA_TEST_TMP) /
                   ("relazione-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        std::filesystem::remove_all(cartella);
        std::filesystem::create_directories(cartella);
        nubrel::CreaEdificioEsempio(modello);
        report::ImpostaContestoRelazione(modello, nullptr, (cartella / "Archivio.mvq").string(), "esempio");
        report::ImpostazioniRelazione = {};
        report::ImpostazioniDefault(report::ImpostazioniRelazione);
        report::RipristinaAlberoParagrafi();
        report::StopRelazione = false;
        report::CombinazioniStampate.clear();
        report::StatoImmaginiParagrafi.fill(0);
    }
    void TearDown() override
    {
        report::InputMovraRel = nullptr;
        report::SefInputRel.reset();
        report::ElaboraMessaggiRelazione = nullptr;
        std::filesystem::remove_all(cartella);
    }
    std::filesystem::path cartella;
    nubrel::TInputMovra modello;
};
