/*
 * Wraps SyntheticSignal in a SoundSource kept local to this unit, so callers reach it only through
 * the factory and base interface.
 */
#include "SoundSource.h"

#include "SyntheticSignal.h"

namespace {

class TestSignalSource : public SoundSource
{
public:
    using SoundSource::SoundSource;

    Kind kind() const override { return Kind::TestSignal; }
    SoundFrame frame(qint64 number) override { return SyntheticSignal::frame(number); }
};

} // namespace

std::unique_ptr<SoundSource> makeTestSignalSource(QObject *parent)
{
    return std::make_unique<TestSignalSource>(parent);
}
