// How long a 1 MB RTF document takes to read: into plain data, and on into the QTextDocument
// that the help view shows. The document mixes what word processors write: headings, bold and
// italic runs, colours, bullets, hex bytes, \u characters, tables and skipped destinations.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextDocument>

#include "help/RtfReader.h"
#include "help/RtfTextDocument.h"

namespace {

std::string OneMegabyteDocument() {
    std::string rtf = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Verdana;}{\f1\fcharset2 Symbol;}})"
                      R"({\colortbl;\red255\green0\blue0;\red0\green0\blue128;}{\info{\title Bench}})"
                      "\n";
    for (int section = 0; rtf.size() < (1u << 20); ++section) {
        rtf += R"({\pard\sa180\b\cf2\fs32 Section )" + std::to_string(section) +
               R"(\par})"
               "\n";
        rtf += R"({\pard\qj\sa120\fs20 The fish are {\b bold}, {\i shy} and {\ul never} hungry. Caf\'e9 cr\'e8me )"
               R"(costs 3 \u8364?, \ldblquote quoted\rdblquote .{\*\bkmkstart x}{\*\bkmkend x}\par})"
               "\n";
        rtf += R"({\pard\li360\fi-360{\f1\'b7}\tab First bullet with {\cf1 colour}\par})"
               "\n";
        rtf += R"({\pard\li360\fi-360\bullet\tab Second bullet \u1055?\u1088?\u1080?\par})"
               "\n";
        rtf += R"(\trowd\cellx2000\cellx4000\pard\intbl Name\cell Speed\cell\row)"
               "\n";
        rtf += R"(\trowd\cellx2000\cellx4000\pard\intbl Angel\cell 5\cell\row\pard)"
               "\n";
    }
    return rtf + "}";
}

const std::string& Document() {
    static const std::string document = OneMegabyteDocument();
    return document;
}

void ReadIntoPlainData(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(glimmer::ReadRtf(Document()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Document().size()));
}
BENCHMARK(ReadIntoPlainData)->Unit(benchmark::kMillisecond);

void ReadIntoTheView(benchmark::State& state) {
    QTextDocument view;
    for (auto _ : state) glimmer::ShowRtf(glimmer::ReadRtf(Document()), view);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Document().size()));
}
BENCHMARK(ReadIntoTheView)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);  // fonts for the text document
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
