/*
 * Checks what a host can read from the built module: the factory's description of itself and its
 * classes, the parameter list, and the latency after a change of rate. The first test asks the
 * factory directly, the others go through JUCE's hosting, where a new latency may need the message
 * loop to run before it shows.
 */
#include "host/HostedPlugin.h"
#include "tests/module/Factory.h"
#include "tests/module/MessageLoop.h"
#include "tests/support/Subject.h"

#include <gtest/gtest.h>

namespace vesk::test
{

TEST (Module, TheFactoryHasTheIdentityThatSavedProjectsLookFor)
{
    using namespace Steinberg;

    const Factory factory;

    PFactoryInfo about;
    factory->getFactoryInfo (&about);
    EXPECT_STREQ (about.vendor, "Tessavorn");
    EXPECT_STREQ (about.url, "");
    EXPECT_STREQ (about.email, "");
    EXPECT_EQ (about.flags, 16);
    ASSERT_EQ (factory->countClasses(), 2);

    constexpr uint32 tesv = 0x54657376, wpox = 0x57706f78;

    // Rows stand in the order of the class indices, and the two IDs differ in their second word
    // alone.
    const struct
    {
        const char* category;
        uint32 secondWord;
    } classes[] = { { "Audio Module Class", 0x9182FAEB }, { "Component Controller Class", 0x1234ABCD } };

    for (int index = 0; const auto& expected : classes)
    {
        PClassInfo2 info;
        factory->getClassInfo2 (index++, &info);

        // FUID hides that the bytes of a TUID are laid out differently on Windows.
        EXPECT_EQ (FUID::fromTUID (info.cid), FUID (0xABCDEF01, expected.secondWord, tesv, wpox));
        EXPECT_STREQ (info.category, expected.category);
        EXPECT_STREQ (info.name, "VESK");
        EXPECT_STREQ (info.vendor, "Tessavorn");
        EXPECT_STREQ (info.version, VESK_VERSION);
        EXPECT_STREQ (info.sdkVersion, "VST 3.7.2");
        EXPECT_STREQ (info.subCategories, "Fx");
        EXPECT_EQ (info.classFlags, 0u);
        EXPECT_EQ (info.cardinality, 0x7FFFFFFF);
    }
}

TEST (Module, TheHostSeesFourContinuousParametersAndItsOwnBypass)
{
    const auto plugin = host::loadPlugin();
    ASSERT_EQ (plugin->getParameters().size(), 5);
    EXPECT_EQ (plugin->getBypassParameter(), plugin->getParameters()[4]);

    for (int index = 0; const auto& [name, defaultValue] :
                        { std::pair { "Tavi", 0.1f }, { "Type", 0.0f }, { "Bypass", 0.0f }, { "Output", 0.5f } })
    {
        const auto& parameter = *plugin->getHostedParameter (index);
        // The host knows a parameter by a hash of its ID, such as "0Tavi" for index 0, with the
        // top bit cleared to keep it non-negative.
        const auto id = juce::String (index++) + name;

        EXPECT_EQ (parameter.getName (100), name);
        EXPECT_EQ (parameter.getParameterID().getIntValue(), id.hashCode() & 0x7FFFFFFF);
        EXPECT_EQ (parameter.getDefaultValue(), defaultValue);
        EXPECT_EQ (parameter.getValue(), defaultValue);
        EXPECT_EQ (parameter.getLabel(), "");
        EXPECT_TRUE (parameter.isAutomatable());
        EXPECT_FALSE (parameter.isDiscrete());
    }

    EXPECT_FALSE (plugin->acceptsMidi() || plugin->producesMidi() || plugin->supportsDoublePrecisionProcessing());
}

TEST (Module, AChangedLatencyReachesTheHostAsARestartRequest)
{
    const auto plugin = host::loadPlugin();

    for (const auto& [rate, latency] : { std::pair { 44100.0, 881 }, { 48000.0, 959 } })
    {
        plugin->prepareToPlay (rate, 512);
        // The loop runs between prepareToPlay and the check. The second round also shows that a
        // latency already reported is replaced, 881 by 959.
        EXPECT_TRUE (runMessagesUntil ([&, expected = latency] { return plugin->getLatencySamples() == expected; }));
        EXPECT_EQ (plugin->getTailLengthSeconds(), 0.0);
    }
}

} // namespace vesk::test
