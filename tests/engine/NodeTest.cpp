#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

TEST(Node, ChildrenSortByZThenArrival) {
    auto parent = Node::create();
    auto a = Node::create(), b = Node::create(), c = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    const auto& kids = parent->getChildren();
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(kids[0].get(), b.get());
    EXPECT_EQ(kids[1].get(), a.get());
    EXPECT_EQ(kids[2].get(), c.get());
}
